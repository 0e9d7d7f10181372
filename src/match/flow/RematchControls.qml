import QtQuick
import Dicehaven

// On the score screen: the wins of the series, the request for a rematch and its answer.
Item {
    id: controls

    required property Item button
    required property Item ownSide
    required property Item rivalSide

    component Wins: Pill { y: controls.ownSide.y - 40; width: 190; height: 96; sprite: "icons/trophies"; picture.color: Theme.brass; visible: !!words }
    // Beside the top of its card, where the bartender's arch is still narrow.
    component Farewell: Card {
        y: controls.ownSide.y + 12
        width: 420
        height: 120
        tone: "cream"
        visible: false

        Label { anchors { fill: parent; margins: 20 } bold: true; color: Theme.ink; words: FlowTexts.haveToGo }
    }
    // Above the buttons, clear of them and of the words.
    component Countdown: ProgressBar { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 272; width: 800; fill: 1 }

    anchors.fill: parent

    View { type: "RematchView" }

    Wins { id: ownWins; x: controls.ownSide.x + controls.ownSide.width - 140 }
    Wins { id: rivalWins; x: controls.rivalSide.x - 50 }
    Farewell { id: ownFarewell; x: controls.ownSide.x - 290 }
    Farewell { id: rivalFarewell; x: controls.rivalSide.x + controls.rivalSide.width + 290 - width }

    Dialog {
        id: sent
        name: "rematch-sent"
        title: FlowTexts.rematch
        height: 560
        closable: false

        Paragraph { anchors { fill: sent.body; bottomMargin: 100 } size: 48; words: FlowTexts.rematchSent }
        Countdown { id: sentTimer; y: 420 }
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

        Countdown { id: receivedTimer }
    }
}
