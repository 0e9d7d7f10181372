import QtQuick
import Dicehaven
import Dicehaven.Texts

// Both sides' dice records, from the profile's statistics, and the note for records too young to judge the dice by.
Item {
    id: windows

    property var own: []
    property var rival: []
    property bool young: true

    anchors.fill: parent

    View { type: "DiceRecordsView" }

    Dialog {
        id: panel

        name: "dice"
        width: 2140
        height: windows.young ? 1360 : 1220
        title: DiceRecordsTexts.title
        showOn: ["Open_DiceRecords"]
        hideOn: ["Start_Game"]

        Row {
            id: tables
            anchors.horizontalCenter: panel.body.horizontalCenter
            y: panel.body.y
            spacing: 60
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            DiceRecordGrid { title: DiceRecordsTexts.yours; counts: windows.own }
            DiceRecordGrid { title: DiceRecordsTexts.rivals; counts: windows.rival }
        }
        Caption { anchors { top: tables.bottom; topMargin: 20 } x: panel.body.x; width: panel.body.width; words: DiceRecordsTexts.axes }
        // The question the records answer once there are enough of them.
        DialogButtons {
            ActionButton { name: "dice:about"; width: 640; height: 120; tone: "night"; icon: "help"; words: DiceRecordsTexts.fair; visible: windows.young; handler: "ClickOnButton" }
        }
    }
    MessageDialog {
        id: diceRecordPopup
        name: "diceYoung"
        title: DiceRecordsTexts.title
        words: DiceRecordsTexts.young
    }
}
