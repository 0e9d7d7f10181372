import QtQuick
import Dicehaven

// A small note in the corner on how the last upload went. It takes no taps.
Item {
    id: strip

    // "started", "finished" or "failed".
    property string status: "started"
    property bool shown: false

    anchors { bottom: parent.bottom; margins: 12 }
    width: note.x + note.width + 28
    height: 64
    opacity: shown ? 0.92 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: 250 } }

    View { type: "MyPlayfabView" }
    CapsuleSkin {}
    Icon {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        icon: ({ started: "cloud", finished: "check", failed: "wifi_off" })[strip.status]
        color: ({ started: Theme.muted, finished: Theme.good, failed: Theme.bad })[strip.status]
    }
    Caption { id: note; x: 72; anchors.verticalCenter: parent.verticalCenter; size: Theme.smallestSize; words: OperatorTexts.upload[strip.status] }
}
