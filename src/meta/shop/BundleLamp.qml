import QtQuick
import Dicehaven

// A lantern over one step of the row of bundles, lit once the offer has come that far.
Item {
    id: lamp

    property int step
    // What lights it: the halo and the flame behind its panes.
    readonly property alias glow: glow
    readonly property alias light: light

    width: 180
    height: 300

    Picture { id: glow; anchors.centerIn: flame; width: 300; height: 300; sprite: "shop/lamp_glow"; visible: false }
    Item {
        id: flame
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 220
        transformOrigin: Item.Top
        // Lanterns sway a little on their chains.
        SequentialAnimation on rotation {
            running: lamp.visible && light.visible
            loops: Animation.Infinite
            NumberAnimation { from: -2.5; to: 2.5; duration: 1700 + 230 * lamp.step; easing.type: Easing.InOutSine }
            NumberAnimation { from: 2.5; to: -2.5; duration: 1700 + 230 * lamp.step; easing.type: Easing.InOutSine }
        }

        Picture { anchors.fill: parent; sprite: "shop/lamp" }
        Picture { id: light; anchors.fill: parent; sprite: "shop/lamp_lit"; visible: false }
    }
    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 236; width: 120; size: 40; bold: true; color: light.visible ? Theme.brass : Theme.muted; words: lamp.step }
}
