import QtQuick
import Dicehaven

// The latest lines of the log, for a player who has no terminal.
Page {
    id: page

    // Records { level, text }, oldest first. The levels are information, warning and error.
    property var lines: []

    name: "log"
    title: ({ en: "Log", fa: "گزارش", ar: "السجل", es: "Registro", tr: "Günlük", ru: "Журнал" })
    showOn: ["Open_Log"]
    hideOn: ["Start_Game"]

    View { type: "LogViewer" }

    // In the top corner that the back button leaves free.
    Row {
        anchors { right: page.body.right; top: parent.top; topMargin: 40 }
        LayoutMirroring.enabled: Language.rightToLeft
        spacing: 20

        RoundButton { name: "log:refresh"; icon: "refresh"; handler: "OnRefreshLogClicked" }
        RoundButton { name: "log:copy"; icon: "copy"; handler: "OnCopyLogClicked" }
    }
    // Clear of the notes on saving and uploading, which take the bottom corner of every screen.
    Card {
        anchors { fill: page.body; bottomMargin: 40 }

        ListView {
            anchors { fill: parent; margins: 36 }
            clip: true
            spacing: 6
            model: page.lines
            onModelChanged: Qt.callLater(positionViewAtEnd)

            delegate: TextElement {
                required property var modelData

                width: ListView.view.width
                content: modelData.text
                color: [Theme.cream, Theme.brass, Theme.bad][modelData.level]
                font { family: Theme.bodyFont; pixelSize: Theme.smallestSize }
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
        }
    }
}
