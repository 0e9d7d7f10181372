import QtQuick
import Dicehaven
import Dicehaven.Texts

// Pops up when it is the player's turn to roll.
Item {
    id: holder

    anchors.fill: parent
    onVisibleChanged: if (visible) popUp.restart()

    NumberAnimation { id: popUp; target: holder; property: "scale"; from: 0.7; to: 1; duration: 260; easing.type: Easing.OutBack }
    Picture {
        anchors { fill: parent; margins: -70 }
        sprite: "ui/glow"
        fit: Picture.Stretch
        color: Theme.brass
        opacity: 0.55
    }
    ActionButton {
        anchors.fill: parent
        name: "roll"
        words: BoardTexts.roll
        handler: "OnRollDiceClicked"
        silent: true

        View { type: "AutoButtonClicker"; property bool clickOnEnable: true; property real clickAfter: 0.3 }
    }
}
