import QtQuick
import Dicehaven
import Dicehaven.Texts

MatchArea {
    place: MatchLayout.sideAction
    visible: false

    View { type: "UndoView_Rewritten" }
    ActionButton { anchors.fill: parent; name: "undo"; tone: "night"; icon: "undo"; words: FlowTexts.undo; handler: "OnUndoClicked" }
}
