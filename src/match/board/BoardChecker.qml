import QtQuick
import Dicehaven

// One checker. It rests in a slot of its place, and is in the table's air while it flies or is dragged.
Item {
    id: checker

    property bool golden: false
    // Stands on its edge in a tray.
    property bool borneOff: false
    // It is the one whose destinations are lit; a finger holds it.
    property bool selected: false
    property bool held: false
    // From 0 to 1 during a flight, and the flight's direction in degrees.
    property real flight: 0
    property real heading: 0

    property real grip: held ? 1 : selected ? 0.35 : 0
    // How far above the board it is, from 0 to 1.
    readonly property real lift: Math.max(grip, 0.8 * Math.sin(Math.PI * flight))

    width: BoardGeometry.checker
    height: width

    Behavior on grip { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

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
    Picture {
        visible: !checker.borneOff
        x: (checker.width - width) / 2 + 2 + 18 * checker.lift
        y: (checker.height - height) / 2 + 6 + 34 * checker.lift
        width: 142
        height: width
        sprite: "board/shadow"
        scale: 1 + 0.2 * checker.lift
        opacity: 1 - 0.35 * checker.lift
    }
    Item {
        id: body
        anchors.fill: parent
        scale: 1 + 0.3 * checker.lift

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
