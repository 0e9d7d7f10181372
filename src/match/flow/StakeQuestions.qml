import QtQuick
import Dicehaven
import Dicehaven.Texts

// The questions of a double. They lie over every control of the board, which their dim covers as any dialog's does.
Item {
    readonly property alias proposingPopup: proposingPopup
    readonly property alias requestedPopup: requestedPopup
    readonly property alias timer: timer

    anchors.fill: parent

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
