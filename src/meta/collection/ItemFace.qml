import QtQuick
import Dicehaven
import Dicehaven.Texts

// A collection item of any kind, drawn to fit. CollectionItemView::ShowOn says which.
Item {
    id: face

    // The name of its CollectionItemType.
    property string kind
    property int quality: 0
    // One picture, a checker of each colour, or the face of a die.
    property var pictures: []
    property var words: ""
    property bool golden: false
    property bool dimmed: false
    property alias label: title
    readonly property color qualityColor: ItemStyle.qualityColors[quality]
    readonly property real side: Math.min(height, width / (pictures.length > 1 ? 1.85 : 1))

    Row {
        anchors.centerIn: parent
        spacing: -face.side * 0.15
        layoutDirection: Qt.RightToLeft

        Repeater {
            model: face.pictures

            Picture {
                required property string modelData

                width: face.side * (face.kind === "DiceSet" ? 0.84 : 1)
                height: width
                sprite: modelData
                color: face.dimmed ? "#C4CAD2" : "white"
                rotation: face.kind === "DiceSet" ? -10 : 0

                GoldenRing { visible: face.golden && face.kind !== "Sticker" }
            }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: face.width
        height: Math.min(face.height, width / 4)
        visible: face.kind === "Title"
        sprite: "collection/ribbon"
        fit: Picture.Stretch
        opacity: face.dimmed ? 0.8 : 1
        color: face.golden ? Theme.brass : face.qualityColor

        Label {
            id: title
            anchors { fill: parent; leftMargin: parent.width * 0.13; rightMargin: parent.width * 0.13; bottomMargin: parent.height * 0.14 }
            words: face.words
            size: 46
            bold: true
        }
    }
    Picture {
        x: (face.width - face.side) / 2
        width: face.side * 0.3
        height: width
        visible: face.golden
        sprite: "ui/level_star"
    }
}
