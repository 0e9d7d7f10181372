import QtQuick
import Dicehaven

// A box of the panel or of the shop, with its clips: at rest, asking to be opened, opening and closing. The panel's
// boxes tell its view when they have opened and closed.
Item {
    id: chest

    property bool legendary: false
    readonly property alias animator: clips
    // Asking to be opened.
    property bool ready: false
    // From 0, shut, to 1, thrown open.
    property real lidLift: 0
    property real glow: 0
    property real wiggle: 0

    width: 380
    height: 330

    Item {
        id: body
        anchors.fill: parent
        rotation: chest.wiggle
        transformOrigin: Item.Bottom

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -330 - 60 * chest.glow
            width: 520 + 120 * chest.glow
            height: width
            sprite: "lootbox/light"
            opacity: chest.glow
            visible: chest.glow > 0
        }
        Picture {
            id: box
            x: 10
            y: 110
            width: 360
            height: 220
            sprite: chest.legendary ? "lootbox/chest_legendary_body" : "lootbox/chest_body"
        }
        Picture {
            x: 0
            y: -chest.lidLift * 170
            width: 380
            height: 150
            sprite: chest.legendary ? "lootbox/chest_legendary_lid" : "lootbox/chest_lid"
            rotation: -chest.lidLift * 28
            transformOrigin: Item.BottomLeft
            opacity: 1 - chest.lidLift * 0.35
        }
        // Waiting to be opened, the box glimmers.
        Picture {
            anchors.centerIn: box
            width: 420
            height: 420
            sprite: "ui/glow"
            color: chest.legendary ? Theme.good : Theme.brass
            visible: chest.ready && chest.lidLift === 0
            SequentialAnimation on opacity {
                running: chest.visible && chest.ready
                loops: Animation.Infinite
                NumberAnimation { from: 0.1; to: 0.45; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { from: 0.45; to: 0.1; duration: 900; easing.type: Easing.InOutSine }
            }
        }
    }

    ClipPlayer {
        id: clips

        Clip {
            name: "Box_idl"
            PropertyAction { target: chest; properties: "ready,lidLift,glow,wiggle"; value: 0 }
        }
        Clip {
            name: "Ready"
            next: "Box_Ready to Open"
            PropertyAction { target: chest; property: "lidLift"; value: 0 }
            PropertyAction { target: chest; property: "glow"; value: 0 }
            SequentialAnimation {
                loops: 2
                NumberAnimation { target: chest; property: "wiggle"; to: -5; duration: 90 }
                NumberAnimation { target: chest; property: "wiggle"; to: 5; duration: 160 }
                NumberAnimation { target: chest; property: "wiggle"; to: 0; duration: 90 }
            }
        }
        Clip {
            name: "Box_Ready to Open"
            PropertyAction { target: chest; property: "wiggle"; value: 0 }
            PropertyAction { target: chest; property: "ready"; value: true }
        }
        Clip {
            name: "open"
            PropertyAction { target: chest; property: "ready"; value: false }
            SequentialAnimation {
                loops: 4
                NumberAnimation { target: chest; property: "wiggle"; to: -7; duration: 60 }
                NumberAnimation { target: chest; property: "wiggle"; to: 7; duration: 110 }
                NumberAnimation { target: chest; property: "wiggle"; to: 0; duration: 60 }
            }
            ParallelAnimation {
                NumberAnimation { target: chest; property: "lidLift"; to: 1; duration: 380; easing.type: Easing.OutBack }
                NumberAnimation { target: chest; property: "glow"; to: 1; duration: 500; easing.type: Easing.OutCubic }
            }
            PauseAnimation { duration: 250 }
            ClipEvent { handler: "OnOpenAnimationFinished" }
        }
        Clip {
            name: "close"
            next: "Box_idl"
            ParallelAnimation {
                NumberAnimation { target: chest; property: "glow"; to: 0; duration: 300 }
                NumberAnimation { target: chest; property: "lidLift"; to: 0; duration: 420; easing.type: Easing.InCubic }
            }
            NumberAnimation { target: chest; property: "wiggle"; from: 3; to: 0; duration: 120 }
            ClipEvent { handler: "OnCloseAnimationFinished" }
        }
    }
}
