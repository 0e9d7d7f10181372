import QtQuick
import Dicehaven

// The settings button of a match, and the drawer of switches that it slides in from the left edge.
Item {
    width: Theme.touchSize
    height: Theme.touchSize

    View { type: "MatchSettingsView"; property real slideSeconds: 0.3; property real openSeconds: 5 }

    RoundButton { id: openButton; name: "match:settings"; icon: "settings"; handler: "OnIngameSettingPanelClicked"; argument: true }
    RoundButton {
        id: closeButton
        visible: false
        name: "match:settingsClose"; icon: "close"; handler: "OnIngameSettingPanelClicked"; argument: false
        onVisibleChanged: visible ? drawerBack.show() : drawerBack.hide()
    }
    // While the drawer is out, Back slides it in and asks nothing else.
    Panel {
        id: drawerBack
        modal: false
        onWentBack: slideIn.send()
    }
    Handler { id: slideIn; name: "OnIngameSettingPanelClicked"; argument: false }

    Item { id: drawerIn; x: -186; y: 144; width: drawer.width; height: drawer.height }
    Item { id: drawerOut; x: -1100; y: drawerIn.y; width: drawer.width; height: drawer.height }
    Card {
        id: drawer
        x: drawerOut.x
        y: drawerOut.y
        width: 796
        height: rows.height + 2 * rows.y
        visible: x > drawerOut.x
        tone: "lit"

        Blocker {}
        Column {
            id: rows
            x: 24
            y: 16
            width: parent.width - 2 * x
            spacing: 8

            BiggerDieRow { name: "match:biggerDie" }
            AutoMoveRow { name: "match:autoMove" }
        }
    }
}
