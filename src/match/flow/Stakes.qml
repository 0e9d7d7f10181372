import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the match is played for: the prize and the doubling cube. Its questions are StakeQuestions, over the board's
// controls, and the match's screen holds the view of both.
Item {
    readonly property alias prize: prize
    readonly property alias priceText: amount.label
    readonly property alias cube: cube
    readonly property alias doubleButton: doubleButton

    anchors.fill: parent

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
}
