import QtQuick
import Dicehaven

Item {
    // Says how the match ended, at the foot of the score screen and without getting in its way.
    component Notice: Panel {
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

    anchors.fill: parent

    View { type: "ReconnectView" }

    Notice { id: reconnectNotPossiblePanel; words: ReconnectTexts.forfeited }
    Notice { id: opponentDisconnectedPanel; words: ReconnectTexts.rivalForfeited }
    Notice { id: ownDropPanel; words: ReconnectTexts.dropped }
    Notice { id: rivalDropPanel; words: ReconnectTexts.rivalDropped }

    MessageDialog {
        id: reconnectPanel

        // Set when a try to come back has just failed.
        property bool retried: false

        name: "reconnect"
        closable: false
        title: ReconnectTexts.lostTitle
        words: retried ? ReconnectTexts.stillLostWords : ReconnectTexts.lostWords
        accept { words: ReconnectTexts.reconnect; handler: "OnReconnectClicked" }
        decline { words: ReconnectTexts.giveUp; handler: "OnReconnectRejectClicked" }
    }
}
