import QtQuick
import Dicehaven

// A seat's card beside the board. It fills the side of the screen that its seat is given.
Item {
    id: card

    required property int seat
    required property PlayerFace scoreFace
    // From 0 to 1 while the seat is on turn, eased by its view.
    property real onTurn: 0

    anchors.fill: parent

    View {
        type: "PlayerView"
        property list<Item> flags: [face.flag, card.scoreFace.flag, matchmakingFlag]
        property list<Item> badgeParents: [face.badges, card.scoreFace.badges]
    }

    CardSkin {}
    LitSkin { shown: card.onTurn }
    // A pennant on the top corner that faces the board: the seat's view shows the one of the side it is given.
    Picture { id: flagLeft; x: parent.width - width - 8; y: -6; width: 44; height: 90; sprite: "ui/pennant"; visible: false }
    Picture { id: flagRight; x: 8; y: -6; width: 44; height: 90; sprite: "ui/pennant"; visible: false }
    // The seat's flag on its face of the search's panel, where its view puts it once the seat has a side.
    Item {
        visible: false

        Flag { id: matchmakingFlag; width: 132 }
    }

    ClockRing { id: turnTimer; parent: face.frame; color: Theme.good; opacity: card.onTurn }
    ClockRing { id: extraTimer; parent: face.frame; visible: false }
    PlayerFace { id: face }
    // The face across the board opens that player's card.
    Button {
        x: face.portrait.x
        y: face.portrait.y
        width: face.portrait.width
        height: width
        name: "match:face" + card.seat
        handler: "OnPlayerFaceClicked"
        argument: card.seat
    }

    Item {
        id: disconnectSign
        x: face.portrait.x
        y: face.portrait.y
        width: face.portrait.width
        height: width
        visible: false

        Picture { anchors.fill: parent; sprite: "ui/disc"; color: Theme.scrim }
        Icon { anchors.centerIn: parent; size: 110; icon: "wifi_off"; color: Theme.bad }
    }
    Label {
        id: turnTimerText

        property int seconds: -1

        // In the top corner away from the board, clear of the pennant on the one that faces it.
        x: flagRight.visible ? parent.width - width - 6 : 6
        y: 8
        width: 80
        size: 38
        bold: true
        color: seconds > 5 ? Theme.good : Theme.bad
        words: seconds < 0 ? "" : seconds
    }
    Label { id: pingText; y: 508; width: parent.width; size: Theme.smallestSize; visible: false }
}
