import QtQuick
import Dicehaven

// The menu's way to a mini festival's prizes, shown while it runs: its picture on a disc, a dot while a prize waits, and
// a finger that points at it until the panel has been seen.
Item {
    id: button

    // "Nowruz", "Valentine" or "ChineseNewYear".
    required property string festival
    required property string picture
    readonly property alias pointer: pointer
    readonly property alias prizeMark: prizeMark

    width: 132
    height: 132
    visible: false

    PressButton {
        anchors.fill: parent
        name: "festival:" + button.festival
        event: "Open_" + button.festival + "Festival"

        CapsuleSkin { tone: "night" }
        Picture { anchors.centerIn: parent; width: 104; height: 104; sprite: button.picture }
        ClickReporter { parentPanelName: "Menu"; buttonEventName: "festival" + button.festival }
    }
    Badge { id: prizeMark; x: Language.rightToLeft ? 0 : parent.width - width; y: 0; visible: false }
    Icon {
        id: pointer
        anchors { verticalCenter: parent.verticalCenter }
        x: Language.rightToLeft ? -width - 12 : parent.width + 12
        icon: Language.rightToLeft ? "arrow_right" : "arrow_left"
        size: 64
        color: Theme.brass
        visible: false
        transform: Translate { id: nudge }

        SequentialAnimation {
            running: pointer.visible
            loops: Animation.Infinite
            NumberAnimation { target: nudge; property: "x"; from: 0; to: Language.rightToLeft ? -14 : 14; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { target: nudge; property: "x"; to: 0; duration: 450; easing.type: Easing.InOutSine }
        }
    }
}
