import QtQuick
import Dicehaven
import Dicehaven.Texts

// On the score screen: the wins of the series, the request for a rematch and its answer.
Item {
    id: controls

    required property Item button
    required property Item ownSide
    required property Item rivalSide

    anchors.fill: parent

    View { type: "RematchView" }

    SeriesWins { id: ownWins; x: controls.ownSide.x + controls.ownSide.width - 140; y: controls.ownSide.y - 40 }
    SeriesWins { id: rivalWins; x: controls.rivalSide.x - 50; y: controls.ownSide.y - 40 }
    // Beside the top of its card, where the bartender's arch is still narrow.
    RematchFarewell { id: ownFarewell; x: controls.ownSide.x - 290; y: controls.ownSide.y + 12 }
    RematchFarewell { id: rivalFarewell; x: controls.rivalSide.x + controls.rivalSide.width + 290 - width; y: controls.ownSide.y + 12 }

    Dialog {
        id: sent
        name: "rematch-sent"
        title: FlowTexts.rematch
        height: 560
        closable: false

        Paragraph { anchors { fill: sent.body; bottomMargin: 100 } size: 48; words: FlowTexts.rematchSent }
        RematchCountdown { id: sentTimer; y: 420 }
    }
    MessageDialog {
        id: received
        name: "rematch"
        title: FlowTexts.rematch
        height: 780
        words: FlowTexts.rematchAsked
        message.anchors.bottomMargin: 220
        closable: false
        accept { words: CommonTexts.yes; handler: "OnAcceptClicked" }
        decline { words: CommonTexts.no; handler: "OnDeclineClicked" }

        RematchCountdown { id: receivedTimer }
    }
}
