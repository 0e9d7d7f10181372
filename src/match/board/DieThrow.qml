import QtQuick
import Dicehaven

// A die's tumble from the hand to its rest, for one side of the board.
Clip {
    id: clip

    required property Item thrown
    required property bool own

    ScriptAction {
        script: {
            clip.thrown.ownThrow = clip.own
            clip.thrown.restAngle = 22 * Math.random() - 11
        }
    }
    NumberAnimation {
        target: clip.thrown
        property: "tumble"
        from: clip.thrown.dieId > 2 ? 0 : 1
        to: 0
        duration: 620
        easing.type: Easing.OutQuad
    }
}
