import QtQuick
import Dicehaven

// One of the seven pop-ups, with a row of stars on its lower edge that tells how far along the player is.
Dialog {
    id: dialog

    required property int step
    readonly property string stepHandler: "OnFirstStepClicked_" + step

    name: "intro" + step
    width: 1400
    height: 940
    closable: false

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: stars.width + 56
        height: 64

        CapsuleSkin {}
        Row {
            id: stars
            anchors.centerIn: parent
            spacing: 16
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Repeater {
                model: dialog.visible ? 7 : 0

                Picture {
                    required property int index

                    width: 36
                    height: 36
                    sprite: "ui/level_star"
                    color: index <= dialog.step ? "white" : Theme.line
                }
            }
        }
    }
}
