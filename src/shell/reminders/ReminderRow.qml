import QtQuick
import Dicehaven

// One thing that waits: a tap leads to where it is done, the cross only puts it away. Each kind of reminder has its
// own glyph.
Tile {
    id: row

    // A TutorialNotificationType, once its entity has told it.
    property int kind: -1
    readonly property var glyphs: ["pass", "crown", "gift", "boxes", "hourglass", "hourglass", "quests"]

    name: "reminder:" + kind
    width: parent.width
    height: 124
    handler: "OnClicked"

    View { type: "RedDotNotificationView" }

    Icon {
        x: Language.fromStart(36, width, row.width)
        anchors.verticalCenter: parent.verticalCenter
        size: 76
        icon: row.kind >= 0 ? row.glyphs[row.kind] : ""
    }
    Label {
        id: words
        x: Language.fromStart(140, width, row.width)
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 140 - 160
        leading: true
    }
    RoundButton {
        x: Language.fromStart(row.width - width - 20, width, row.width)
        anchors.verticalCenter: parent.verticalCenter
        name: row.name + ":close"
        icon: "close"
        tone: "night"
        handler: "OnCloseMeClicked"
    }
}
