import QtQuick
import Dicehaven
import Dicehaven.Texts

// Pops up when it is the player's turn to roll: its service shows it and scales it up.
Item {
    anchors.fill: parent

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
