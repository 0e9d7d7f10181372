import QtQuick
import Dicehaven

// One item in a grid: its picture, and beneath it its quality or how it is unlocked. Its view sets the state.
Item {
    id: card

    property string name
    property bool owned: false
    property bool chosen: false
    // The name of its UnlockMethod.
    property string method
    property int pieces: 0
    property int piecesNeeded: 1
    // In place of the sign's own words.
    property var signWords
    // Just the picture, as in the sticker picker.
    property bool bare: false

    property alias face: face
    property alias sign: sign

    width: 300
    height: 372

    PressButton {
        anchors.fill: parent
        name: card.name
        handler: "ClickMe"

        CardSkin { visible: !card.bare; tone: card.chosen ? "lit" : "night" }
        Picture {
            anchors { fill: parent; margins: 4; bottomMargin: 40 }
            visible: !card.bare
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
            visible: !card.bare
            color: face.qualityColor
        }
        ItemFace {
            id: face
            anchors { fill: parent; margins: card.bare ? 18 : 32; bottomMargin: card.bare ? 18 : 104 }
            dimmed: !card.owned
        }
        // The mark of a chosen or locked item sits in the corner where a line ends.
        Picture {
            anchors { right: parent.right; top: parent.top; margins: -8 }
            LayoutMirroring.enabled: Language.rightToLeft
            width: 64
            height: width
            visible: card.chosen || !card.owned
            sprite: "ui/disc"
            color: card.chosen ? Theme.turquoise : Theme.line

            Icon { anchors.centerIn: parent; size: 40; icon: card.chosen ? "check" : "lock"; color: Theme.cream }
        }

        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
            height: 64
            visible: !card.bare

            Caption {
                anchors.fill: parent
                visible: card.owned
                words: card.chosen ? CollectionTexts.inUse : CollectionTexts.qualities[face.quality]
                color: card.chosen ? Theme.good : face.qualityColor
                bold: true
            }
            PieceBar {
                anchors.centerIn: parent
                width: Math.min(parent.width, 320)
                visible: !card.owned && card.method === "LootBox"
                pieces: card.pieces
                piecesNeeded: card.piecesNeeded
            }
            Item {
                id: sign

                readonly property var style: ItemStyle.signs[card.method]

                // Where the icon begins, from the side where the line begins.
                readonly property real lead: (width - signLabel.contentWidth - 56) / 2

                anchors.fill: parent
                visible: !card.owned && style !== undefined
                LayoutMirroring.enabled: Language.rightToLeft
                LayoutMirroring.childrenInherit: true

                Icon {
                    x: Language.rightToLeft ? sign.width - sign.lead - width : sign.lead
                    y: 10
                    size: 44
                    icon: sign.style?.icon ?? ""
                }
                Caption { id: signLabel; anchors { fill: parent; leftMargin: 56 } words: card.signWords ?? sign.style?.words ?? ""; color: Theme.cream }
            }
        }
    }
}
