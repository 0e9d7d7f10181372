import QtQuick
import Dicehaven
import Dicehaven.Texts

// What one bundle holds, as its card draws it: its picture with the item on it, its name, its coins and its tickets.
Item {
    id: face

    readonly property alias nameLabel: nameText
    readonly property alias coinsLabel: coins.label
    readonly property alias ticketsLabel: tickets.label
    readonly property alias item1: firstPicture
    readonly property alias item1_2: secondPicture
    readonly property alias background: backgroundPicture
    // Where the facts stand, beside the picture.
    property real factsTop: 0
    // A CollectionItemType.
    property int itemKind: 4

    anchors.fill: parent
    visible: false

    Item {
        id: art
        x: Language.fromStart(0, width, face.width)
        width: 520
        height: face.height

        CardSkin { tone: "lit" }
        Picture { id: backgroundPicture; anchors.fill: parent; fit: Picture.Cover; radius: 30 }
        // A checker set's two checkers, a dice set's pair and one face, or an avatar alone.
        Picture {
            id: firstPicture
            x: secondPicture.visible ? 40 : (art.width - width) / 2
            y: secondPicture.visible ? 150 : 190
            width: secondPicture.visible ? 280 : 340
            height: width
            fit: Picture.Contain
        }
        Picture { id: secondPicture; x: art.width - width - 50; y: 330; width: 220; height: 220; fit: Picture.Contain }
    }

    Column {
        x: Language.fromStart(art.width + 70, width, face.width)
        y: face.factsTop
        width: face.width - art.width - 70
        spacing: 26

        Heading { id: nameText; width: parent.width }
        Caption { width: parent.width; words: BundleTexts.holds }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 90
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Amount { id: coins; size: 64 }
            Amount { id: tickets; size: 64; sprite: "ui/ticket" }
        }
        Label { width: parent.width; size: Theme.bodySize; words: BundleTexts.items[face.itemKind] ?? "" }
    }
}
