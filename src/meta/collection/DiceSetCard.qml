import QtQuick
import Dicehaven

ItemCard {
    id: card

    property var faces: []

    width: 628
    height: 510
    face.anchors.bottomMargin: 216

    View { type: "DiceSetView" }
    Row {
        parent: card.face
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 24 }
        spacing: 14
        // From one to six, from where a line begins.
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: card.faces

            Picture { required property string modelData; width: 78; height: width; sprite: modelData }
        }
    }
}
