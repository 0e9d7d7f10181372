import QtQuick
import Dicehaven
import Dicehaven.Texts

// The latest lines of the log, for a player who has no terminal.
Page {
    id: page

    // Records { level, text, count }, oldest first. The levels are information, warning and error; a line that came
    // again and again is one record with its count.
    property var lines: []
    // The backend that answers the game's calls now, as the game names it.
    property string backend

    name: "log"
    title: DebugTexts.log
    keepsTheOtherCorner: true
    showOn: ["Open_Log"]
    hideOn: ["Start_Game"]

    View { type: "LogViewer" }

    // In the top corner that the back button leaves free.
    Row {
        id: buttons
        anchors { right: page.body.right; top: parent.top; topMargin: 40 }
        LayoutMirroring.enabled: Language.rightToLeft
        spacing: 20

        RoundButton { name: "log:refresh"; icon: "refresh"; handler: "OnRefreshLogClicked" }
        RoundButton { name: "log:copy"; icon: "copy"; handler: "OnCopyLogClicked" }
    }
    Label {
        anchors { right: buttons.left; rightMargin: 40; verticalCenter: buttons.verticalCenter }
        LayoutMirroring.enabled: Language.rightToLeft
        width: 560
        leading: true
        color: Theme.muted
        words: DebugTexts.backend(page.backend)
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

            delegate: Item {
                required property var modelData

                width: ListView.view.width
                height: line.height

                TextElement {
                    id: line
                    width: parent.width - (count.visible ? count.width + 24 : 0)
                    content: modelData.text
                    color: [Theme.cream, Theme.brass, Theme.bad][modelData.level]
                    font { family: Theme.bodyFont; pixelSize: Theme.smallestSize }
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                }
                // Beside the line's end, where the eye leaves it.
                Badge {
                    id: count
                    x: Math.min(line.contentWidth + 24, parent.width - width)
                    y: 2
                    tone: "well"
                    words: "×" + modelData.count
                    visible: modelData.count > 1
                }
            }
        }
    }
}
