import QtQuick
import Dicehaven
import Dicehaven.Texts

// A small note in the corner on how the last upload went. It takes no taps.
Item {
    id: strip

    // "started", "finished" or "failed".
    property string status: "started"
    property bool shown: false

    anchors { bottom: parent.bottom; margins: 12 }
    width: note.width + 100
    height: 64
    opacity: shown ? 0.92 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: 250 } }

    View { type: "MyPlayfabView" }
    // The mark leads the word, on the right where the language reads from the right.
    CapsuleSkin {}
    Icon {
        x: Language.fromStart(20, width, strip.width)
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        icon: ({ started: "cloud", finished: "check", failed: "wifi_off" })[strip.status]
        color: ({ started: Theme.muted, finished: Theme.good, failed: Theme.bad })[strip.status]
    }
    Caption { id: note; x: Language.rightToLeft ? 28 : 72; anchors.verticalCenter: parent.verticalCenter; size: Theme.smallestSize; words: OperatorTexts.upload[strip.status] }
}
