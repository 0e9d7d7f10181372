import QtQuick
import Dicehaven
import Dicehaven.Texts

Dialog {
    id: dialog

    name: "turbo"
    title: FlowTexts.kinds.Turbo
    height: 900

    Paragraph { anchors { fill: dialog.body; bottomMargin: 320 } size: 48; words: FlowTexts.turboRules }
    SwitchRow {
        name: "turbo:hide"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 530
        width: 900
        icon: "eye_off"
        words: FlowTexts.doNotShowAgain
        handler: "OnDoNotShowWhatIsTurboClicked"
    }
    DialogButtons {
        ActionButton { name: "turbo:play"; icon: "bolt"; words: FlowTexts.play; handler: "OnStartGameFromTurboSectionClicked" }
    }
}
