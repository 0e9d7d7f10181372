import QtQuick
import Dicehaven
import Dicehaven.Texts

// What a side says, in a bubble by its card, when it leaves or turns a rematch down.
Card {
    width: 420
    height: 120
    tone: "cream"
    visible: false

    Label { anchors { fill: parent; margins: 20 } bold: true; color: Theme.ink; words: FlowTexts.haveToGo }
}
