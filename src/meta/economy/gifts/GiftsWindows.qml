import QtQuick
import Dicehaven
import Dicehaven.Texts

// The gifts panel, and the word of each step of a gift between players.
Item {
    anchors.fill: parent

    View {
        type: "GiftsView"
        property Item stockText: stock.value
        property Item givenText: given.value
        property Item receivedText: received.value
        property Item purchasePanel: bought
        property Item sentPanel: offered
        property Item receivedPanel: request
        property Item acceptedPanel: accepted
        property Item rejectedPanel: declined
        property Item actualReceivedPanel: arrived
        property Item sentName: offered.person
        property Item receivedName: request.person
        property Item successfulBartender: bought.bartender
        property Item receivedBartender: request.bartender
        property Item acceptedBartender: accepted.bartender
        property Item declinedBartender: declined.bartender
        property Item actualReceivedBartender: arrived.bartender
    }

    Dialog {
        id: panel
        name: "gifts"
        title: GiftsTexts.gifts
        showOn: ["Open_Gifts"]
        hideOn: ["Start_Game"]
        width: 1500
        height: 880

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: panel.body.y + 10
            spacing: 60
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Stat { id: stock; width: 360; words: GiftsTexts.toGive }
            Item {
                width: 360
                height: given.height

                Stat { id: given; width: parent.width; words: GiftsTexts.given }
                Badge { id: panelMark; x: Language.rightToLeft ? 20 : parent.width - width - 20; y: 0 }
            }
            Stat { id: received; width: 360; words: GiftsTexts.received }
        }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: panel.body.y + 210; icon: "gift"; size: 120; color: Theme.brass }
        Paragraph {
            anchors { left: panel.body.left; right: panel.body.right }
            y: panel.body.y + 360
            size: 44
            color: Theme.muted
            words: GiftsTexts.about
        }
        Label {
            id: failedNote
            anchors { left: panel.body.left; right: panel.body.right; bottom: panel.body.bottom }
            color: Theme.bad
            words: GiftsTexts.failed
        }
    }

    GiftNote { id: bought; name: "giftBought"; title: GiftsTexts.bought; words: GiftsTexts.boughtNote }
    GiftNote { id: offered; name: "giftOffered"; title: GiftsTexts.offered; words: GiftsTexts.waiting; waiting: true }
    GiftNote {
        id: request
        name: "giftRequest"
        closable: false
        title: GiftsTexts.forYou
        words: GiftsTexts.forYouNote
        accept { words: GiftsTexts.accept; handler: "OnAcceptGiftRequestClicked" }
        decline { words: GiftsTexts.decline; handler: "OnDeclineGiftRequestClicked" }
    }
    GiftNote { id: accepted; name: "giftAccepted"; title: GiftsTexts.accepted; words: GiftsTexts.acceptedNote }
    GiftNote { id: declined; name: "giftDeclined"; title: GiftsTexts.declined; words: GiftsTexts.declinedNote }
    GiftNote { id: arrived; name: "giftArrived"; title: GiftsTexts.arrived; words: GiftsTexts.arrivedNote }
}
