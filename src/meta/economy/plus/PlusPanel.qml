import QtQuick
import Dicehaven
import Dicehaven.Texts

// The membership: what it brings and how to join, or the days it has left, the day's tickets and the gift to give.
// Opened by the menu's crown.
Dialog {
    id: panel

    // The button that opens it, whose dot says that the day's tickets wait.
    required property Item menuButton
    // Points at the day's tickets when a reminder leads here.
    readonly property alias ticketHand: ticketHand

    name: "plus"
    title: PlusTexts.plus
    width: 1640
    height: 1120
    showOn: ["Open_Plus"]
    hideOn: ["Open_Settings", "Start_Game"]
    showHooks: [Handler { name: "OnPlusPanel"; argument: true }]
    hideHooks: [Handler { name: "OnPlusPanel"; argument: false }]

    View {
        type: "PlusAccountView"
        property list<Item> withoutPlus: [joining]
        property list<Item> withPlus: [membership]
        property Item daysText: days
        property Item daysWords: daysWords
    }

    Item {
        id: joining
        anchors.fill: panel.body

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 0; icon: "crown"; size: 150; color: Theme.brass }
        Paragraph { y: 180; width: parent.width; height: 300; words: PlusTexts.perks }
        Paragraph { y: 500; width: parent.width; height: 140; words: PlusTexts.howToJoin; color: Theme.muted }
        ActionButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 560
            name: "plus:settings"
            icon: "settings"
            words: SettingsTexts.title
            event: "Open_Settings"
        }
    }

    Item {
        id: membership
        anchors.fill: panel.body
        visible: false

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Icon { anchors.verticalCenter: parent.verticalCenter; icon: "crown"; size: 110; color: Theme.brass }
            Label { id: days; width: 260; height: 160; size: 120; bold: true; serif: true; color: Theme.brass }
            Label { id: daysWords; anchors.verticalCenter: parent.verticalCenter; width: 420; size: Theme.headingSize; leading: true }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 48
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            PlusTicketWidget {
                sign: panel.menuButton.sign
                // Beside the ticket, pointing at it.
                PointingHand { id: ticketHand; x: parent.width / 2 + 120; y: 185; turn: -90 }
            }
            PlusGiftCard {}
        }
    }
}
