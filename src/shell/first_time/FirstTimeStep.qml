import QtQuick
import Dicehaven

// One of the seven pop-ups, with a row of stars beneath it that tells how far along the player is.
Dialog {
    id: dialog

    required property int step
    readonly property string stepHandler: "OnFirstStepClicked_" + step

    name: "intro" + step
    width: 1400
    height: 940
    closable: false

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 44 }
        spacing: 20

        Repeater {
            model: dialog.visible ? 7 : 0

            Picture {
                required property int index

                width: 44
                height: 44
                sprite: "ui/level_star"
                color: index <= dialog.step ? "white" : Theme.line
            }
        }
    }
}
