import QtQuick
import Dicehaven
import Dicehaven.Texts

// A lost connection in a match: the offer to come back, and how the match ended without it.
Item {
    anchors.fill: parent

    View { type: "ReconnectView" }

    ReconnectNotice { id: reconnectNotPossiblePanel; words: ReconnectTexts.forfeited }
    ReconnectNotice { id: opponentDisconnectedPanel; words: ReconnectTexts.rivalForfeited }
    ReconnectNotice { id: ownDropPanel; words: ReconnectTexts.dropped }
    ReconnectNotice { id: rivalDropPanel; words: ReconnectTexts.rivalDropped }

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
