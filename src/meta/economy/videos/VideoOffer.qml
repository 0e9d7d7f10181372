import QtQuick
import Dicehaven

// The video offer: it slides in at the side of the screen, on the menu and in a match against the computer, and
// offers its prize for one clip while its ring runs down. The match keeps its sides in every language, so the card
// stands on the left in both.
Item {
    anchors.fill: parent

    View {
        type: "VideoOfferingView"
        property Item offerButton: offerCard
        property list<Item> icons: [coinIcon, ticketIcon, boxIcon]
        // Where the card's middle stands in sight, and out of it. On the menu it stands at the lobby's edge, below the
        // bell's column and above the row of the cards' Play buttons, which a card peeking in from the edge brings
        // under it; in a match between the player's card and the stickers.
        property real inX: 18 + offerCard.width / 2
        property real outX: -offerCard.width
        property real menuY: 720 + offerCard.height / 2
        property real matchY: 990 + offerCard.height / 2
    }

    PressButton {
        id: offerCard

        name: "videoOffer"
        x: -420
        y: 990
        width: 330
        height: 200
        interactable: false

        Card { anchors.fill: parent; tone: "lit" }
        Item {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 152
            height: 152

            Picture { anchors.fill: parent; sprite: "ui/ring"; color: Theme.muted; opacity: 0.3 }
            Picture { id: offerRing; anchors.fill: parent; sprite: "ui/ring"; color: Theme.brass; fillMethod: Picture.Radial; fill: 1 }
            Picture { id: coinIcon; anchors.centerIn: parent; width: 104; height: 104; sprite: "ui/coin"; visible: false }
            Picture { id: ticketIcon; anchors.centerIn: parent; width: 110; height: 110; sprite: "ui/ticket"; visible: false }
            Picture { id: boxIcon; anchors.centerIn: parent; width: 110; height: 110; sprite: "rewards/box"; visible: false }
        }
        Label { id: offerAmount; x: 180; y: 26; width: 136; size: 66; bold: true; color: Theme.brass }
        Icon { x: 220; y: 114; icon: "video"; size: 58; color: Theme.cream }
    }
}
