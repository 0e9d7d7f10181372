import QtQuick
import Dicehaven
import Dicehaven.Texts

// What an item's card shows, made as the card first comes into sight: its picture, and beneath it its quality or how
// it is unlocked. It draws the card's state.
Item {
    id: content

    required property Item card
    property alias face: face
    property alias sign: sign

    anchors.fill: parent

    PressButton {
        anchors.fill: parent
        name: content.card.name
        handler: "ClickMe"

        CardSkin { visible: !content.card.bare; tone: content.card.chosen ? "lit" : "night" }
        Picture {
            anchors { fill: parent; margins: 4; bottomMargin: 40 }
            visible: !content.card.bare
            sprite: "ui/glow"
            fit: Picture.Stretch
            color: face.qualityColor
            opacity: 0.25 + 0.12 * face.quality
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: parent.width * 0.4
            height: 8
            radius: 4
            visible: !content.card.bare
            color: face.qualityColor
        }
        ItemFace {
            id: face
            anchors { fill: parent; margins: content.card.bare ? 18 : 32; bottomMargin: content.card.faceBottom }
            kind: content.card.kind
            quality: content.card.quality
            pictures: content.card.pictures
            words: content.card.words
            golden: content.card.golden
            dimmed: !content.card.owned
        }
        // The mark of a chosen or locked item sits in the corner where a line ends.
        Picture {
            anchors { right: parent.right; top: parent.top; margins: -8 }
            LayoutMirroring.enabled: Language.rightToLeft
            width: 64
            height: width
            visible: content.card.chosen || !content.card.owned
            sprite: "ui/disc"
            color: content.card.chosen ? Theme.turquoise : Theme.line

            Icon { anchors.centerIn: parent; size: 40; icon: content.card.chosen ? "check" : "lock"; color: Theme.cream }
        }

        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
            height: 64
            visible: !content.card.bare

            Caption {
                anchors.fill: parent
                visible: content.card.owned
                words: content.card.chosen ? CollectionTexts.inUse : CollectionTexts.qualities[face.quality]
                color: content.card.chosen ? Theme.good : face.qualityColor
                bold: true
            }
            PieceBar {
                anchors.centerIn: parent
                width: Math.min(parent.width, 320)
                visible: !content.card.owned && content.card.method === "LootBox"
                pieces: content.card.pieces
                piecesNeeded: content.card.piecesNeeded
            }
            Item {
                id: sign

                readonly property var style: ItemStyle.signs[content.card.method]

                // Where the icon begins, from the side where the line begins.
                readonly property real lead: (width - signLabel.contentWidth - 56) / 2

                anchors.fill: parent
                visible: !content.card.owned && style !== undefined
                LayoutMirroring.enabled: Language.rightToLeft
                LayoutMirroring.childrenInherit: true

                Icon {
                    x: Language.rightToLeft ? sign.width - sign.lead - width : sign.lead
                    y: 10
                    size: 44
                    icon: sign.style?.icon ?? ""
                }
                Caption { id: signLabel; anchors { fill: parent; leftMargin: 56 } words: content.card.signWords ?? sign.style?.words ?? ""; color: Theme.cream }
            }
        }
    }
    // A dice set's six faces, from one to six, from where a line begins.
    Row {
        parent: face
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 24 }
        spacing: 14
        visible: content.card.faces.length > 0
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: content.card.faces

            Picture { required property string modelData; width: 78; height: width; sprite: modelData }
        }
    }
}
