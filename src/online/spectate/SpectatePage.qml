import QtQuick
import Dicehaven
import Dicehaven.Texts

Page {
    id: page

    name: "spectate"
    title: SpectateTexts.title
    showOn: ["Open_Spectate"]

    View { type: "SpectatePanelMonoHandler" }
    View { type: "SpectateService" }
    Component { id: row; SpectateRow {} }

    // The list ends above the foot of the screen, where a message stands over the button: a tap on it before a match is
    // chosen says so there.
    Card {
        anchors { fill: page.body; leftMargin: 400; rightMargin: 400; bottomMargin: 280 }
        tone: "well"

        Column { id: rows; anchors { fill: parent; margins: 24 } spacing: 16; clip: true }
        StatusNote { status: "empty"; visible: rows.children.length === 0; emptyIcon: "eye"; emptyWords: SpectateTexts.nothingToWatch }
    }
    ActionButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: page.body.bottom }
        name: "spectate:watch"
        // The main action only once there is a match to choose; before that a tap only says to choose one.
        tone: rows.children.length === 0 ? "night" : "brass"
        icon: "eye"
        words: FlowTexts.watch
        handler: "OnWatchSelectedGameClicked"
    }
}
