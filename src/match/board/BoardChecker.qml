import QtQuick
import Dicehaven

// One checker. It rests in a slot of its place, and is in the table's air while it flies or is dragged.
Item {
    id: checker

    property bool golden: false
    // Stands on its edge in a tray.
    property bool borneOff: false
    // The direction of its flight, in degrees.
    property real heading: 0

    width: BoardGeometry.checker
    height: width

    View { type: "CheckerView" }

    Picture {
        id: streak
        x: checker.width / 2 - width
        visible: opacity > 0
        opacity: 0
        sprite: "board/streak"
        transformOrigin: Item.Right
        rotation: checker.heading
        scale: 0.9
    }
    // Its view moves, grows and pales the shadow and grows the body as the checker is lifted. Here they lie as it
    // rests on the board.
    Picture {
        id: shadow
        visible: !checker.borneOff
        x: (checker.width - width) / 2 + 2
        y: (checker.height - height) / 2 + 6
        width: 142
        height: width
        sprite: "board/shadow"
    }
    Item {
        id: body
        anchors.fill: parent

        Picture { id: mainImage; anchors.fill: parent }
        Picture { anchors.fill: parent; visible: checker.golden; sprite: checker.borneOff ? "board/golden_edge" : "board/golden_frame" }
        // That it may move, faded in and out by its view.
        Picture {
            id: mark
            anchors.centerIn: parent
            sprite: checker.golden ? "board/mark_golden" : "board/mark"
            opacity: 0
            visible: false
        }
    }

    TextElement { id: debugText; visible: false; anchors.centerIn: parent; color: "magenta"; font.pixelSize: 22 }
}
