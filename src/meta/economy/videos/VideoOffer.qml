import QtQuick
import Dicehaven

// The video offer: it slides in at the side of the screen, on the menu and in a match against the computer, and
// offers its prize for one clip while its ring runs down. On the menu it stands at the side where a line begins, over
// the daily reward; the match keeps its sides in every language, so there the card stands on the left in both. What
// the card holds reads the language's way: the ring where a line begins, the count and the clip after it.
Item {
    anchors.fill: parent

    View {
        type: "VideoOfferingView"
        property Item offerButton: offerCard
        property list<Item> icons: [coinIcon, ticketIcon, boxIcon]
        // Where the card's middle stands in sight, and out of it, in a left-to-right layout; the view mirrors the
        // menu's where a line begins on the right. On the menu it stands, smaller, in the corner of the lobby between
        // the cards' Play buttons and the dock's row, clear of the Play of a card that peeks in at the edge and of the
        // daily reward; in a match between the rival's card and the stickers.
        property real inX: 18 + 330 / 2
        property real outX: -330
        property real menuX: 18 + 330 * offerCard.compactShare / 2
        property real menuY: 1050 + 200 * offerCard.compactShare / 2
        property real matchY: 990 + 200 / 2
    }

    PressButton {
        id: offerCard

        // The menu's smaller card, as the view says.
        property bool compact: false
        readonly property real compactShare: 0.68
        readonly property real _share: compact ? compactShare : 1

        name: "videoOffer"
        x: -420
        y: 990
        width: 330 * _share
        height: 200 * _share
        interactable: false

        Item {
            width: 330
            height: 200
            scale: offerCard._share
            transformOrigin: Item.TopLeft
            LayoutMirroring.enabled: Language.rightToLeft
            LayoutMirroring.childrenInherit: true

            Card { anchors.fill: parent; tone: "lit" }
            Item {
                anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
                width: 152
                height: 152

                Picture { anchors.fill: parent; sprite: "ui/ring"; color: Theme.muted; opacity: 0.3 }
                Picture { id: offerRing; anchors.fill: parent; sprite: "ui/ring"; color: Theme.brass; fillMethod: Picture.Radial; fill: 1 }
                Picture { id: coinIcon; anchors.centerIn: parent; width: 104; height: 104; sprite: "ui/coin"; visible: false }
                Picture { id: ticketIcon; anchors.centerIn: parent; width: 110; height: 110; sprite: "ui/ticket"; visible: false }
                Picture { id: boxIcon; anchors.centerIn: parent; width: 110; height: 110; sprite: "rewards/box"; visible: false }
            }
            Label {
                id: offerAmount
                anchors { right: parent.right; rightMargin: 14 }
                y: 26
                width: 136
                size: 66
                bold: true
                color: Theme.brass
            }
            Icon { anchors { right: parent.right; rightMargin: 52 } y: 114; icon: "video"; size: 58; color: Theme.cream }
        }
    }
}
