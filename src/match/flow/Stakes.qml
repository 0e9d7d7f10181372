import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the match is played for: the prize, the doubling cube, and the questions of a double.
Item {
    anchors.fill: parent

    View { type: "BetView"; property Item priceText: amount.label }

    MatchArea {
        id: prize
        place: MatchLayout.prize
        visible: false

        CardSkin {}
        Caption { y: 14; width: parent.width; words: FlowTexts.prize }
        Amount { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 64; size: 56 }
    }

    DoublingCube { id: cube }

    MatchArea {
        id: doubleButton
        place: MatchLayout.sideAction
        visible: false
        scale: visible ? 1 : 0

        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        ActionButton {
            anchors.fill: parent
            name: "double"; tone: "night"; icon: "cube"; words: FlowTexts.doubleUp; handler: "ClickOnDoubleBetting"
        }
    }

    MessageDialog {
        id: proposingPopup
        name: "double"
        height: 780
        title: FlowTexts.offerTitle
        words: FlowTexts.offerWords
        accept { words: FlowTexts.doubleUp; handler: "ClickOnProposingDoubleStack" }
        decline.words: CommonTexts.cancel
    }
    MessageDialog {
        id: requestedPopup
        name: "doubled"
        height: 820
        closable: false
        hideOn: ["Open_ScoreScreen", "Open_MainMenu"]
        title: FlowTexts.askedTitle
        words: FlowTexts.askedWords
        // The time left to answer runs between the question and the buttons, clear of both.
        message.anchors.bottomMargin: 220
        accept { words: FlowTexts.take; handler: "ClickOnBetAppleid" }
        decline { words: FlowTexts.drop; handler: "ClickOnBetRejected" }

        ProgressBar { id: timer; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 272; width: 1000; fill: 1 }
    }
}
