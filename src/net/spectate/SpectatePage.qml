import QtQuick
import Dicehaven

Page {
    id: page

    name: "spectate"
    title: SpectateTexts.title
    showOn: ["Open_Spectate"]

    View { type: "SpectatePanelMonoHandler" }

    Card {
        anchors { fill: page.body; leftMargin: 400; rightMargin: 400; bottomMargin: 190 }
        tone: "well"

        StatusNote { status: "empty"; emptyIcon: "eye"; emptyWords: SpectateTexts.nothingToWatch }
    }
    ActionButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: page.body.bottom }
        name: "spectate:watch"
        icon: "eye"
        words: FlowTexts.watch
        handler: "OnWatchSelectedGameClicked"
    }
}
