import QtQuick
import Dicehaven

// Says how the match ended, at the foot of the score screen and without getting in its way.
Panel {
    id: notice

    property alias words: pill.words

    modal: false
    ignoresBack: true
    hideOn: ["Open_MainMenu", "Rematch"]

    Pill { id: pill; anchors.horizontalCenter: parent.horizontalCenter; y: 1096 + 30 * (1 - notice.progress); width: 880 }
    SequentialAnimation {
        running: notice.isOpen
        PauseAnimation { duration: 5000 }
        ScriptAction { script: notice.hide() }
    }
}
