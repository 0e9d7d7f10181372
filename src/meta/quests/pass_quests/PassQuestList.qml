import QtQuick
import Dicehaven
import Dicehaven.Texts

// The battle pass's quests of the day, a row each in the order they were drawn, and the button that buys a new set
// for tickets. The battle pass's panel gives it its place.
Item {
    id: list

    width: 1800
    height: 900

    View { type: "PassQuestsService"; property Item price: priceTag.label }
    Component { id: questRow; PassQuestRow {} }

    Column {
        id: questsGrid
        width: parent.width
        spacing: Theme.gap
    }
    StatusNote {
        anchors.centerIn: undefined
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        status: questsGrid.visibleChildren.length === 0 ? "empty" : ""
        emptyWords: PassQuestTexts.none
        emptyIcon: "quests"
    }

    ActionButton {
        name: "passQuests:reset"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 620
        words: PassQuestTexts.newQuests
        icon: "refresh"
        handler: "OnResetQuestsClicked"
        visible: questsGrid.visibleChildren.length > 0
    }
    Pill {
        id: priceTag
        anchors { verticalCenter: parent.bottom; verticalCenterOffset: -64 }
        x: Language.fromStart(list.width / 2 + 340, width, list.width)
        width: 220
        tone: "well"
        sprite: "ui/ticket"
        visible: questsGrid.visibleChildren.length > 0
    }
}
