import QtQuick
import Dicehaven

MessageDialog {
    name: "unfinished"
    title: FlowTexts.leftTitle
    words: FlowTexts.leftWords
    accept { words: FlowTexts.play; handler: "OnOkClicked" }

    View { type: "GameInProgressView" }
}
