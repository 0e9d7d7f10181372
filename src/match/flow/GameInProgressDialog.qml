import QtQuick
import Dicehaven
import Dicehaven.Texts

MessageDialog {
    property bool againstComputer: false

    name: "unfinished"
    title: FlowTexts.leftTitle
    words: againstComputer ? FlowTexts.leftComputerWords : FlowTexts.leftWords
    accept { words: FlowTexts.play; handler: "OnOkClicked" }

    View { type: "GameInProgressView" }
}
