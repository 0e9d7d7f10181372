import QtQuick
import Dicehaven
import Dicehaven.Texts

// The shop's box tab: the boxes the shop sells, and beneath them the boxes the player owns, each grade with its button
// to open them in the box panel.
Flickable {
    id: shelf

    property int tab
    readonly property alias normalBox: normalBox
    readonly property alias legendaryBox1: legendaryBox1
    readonly property alias legendaryBox2: legendaryBox2
    readonly property alias openNormal: openNormal
    readonly property alias openLegendary: openLegendary
    readonly property alias count: count

    anchors.fill: parent
    visible: false
    interactive: false

    View {
        type: "ShopCardShelf"
        property string shelf: "boxes"
        property Item grid: forSale
        // Wider than the exchange's, for the words of a box's price in every language.
        property Component card: ShopCard { width: 620 }
    }

    Card {
        anchors { fill: parent; topMargin: 24; bottomMargin: 24 }
        tone: "well"
    }
    Row {
        id: forSale
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        spacing: Theme.gap
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
    }
    Row {
        id: owned
        anchors.horizontalCenter: parent.horizontalCenter
        y: forSale.y + forSale.height + 28
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Column {
            spacing: 8
            Label { anchors.horizontalCenter: parent.horizontalCenter; width: 520; size: Theme.bodySize; bold: true; serif: true; color: Theme.brass; words: LootBoxTexts.normalBox }
            Item {
                width: 520
                height: 230
                LootBoxChest { id: normalBox; anchors.centerIn: parent; scale: 0.64 }
            }
            ActionButton { id: openNormal; anchors.horizontalCenter: parent.horizontalCenter; name: "shop:openBoxes"; event: "Open_LootBox"; visible: false }
        }
        Item {
            width: 400
            height: parent.height

            Pill {
                id: count
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 300
                sprite: "lootbox/chest_body"
                tone: "night"
                visible: false
            }
        }
        Column {
            spacing: 8
            Label { anchors.horizontalCenter: parent.horizontalCenter; width: 640; size: Theme.bodySize; bold: true; serif: true; color: Theme.brass; words: LootBoxTexts.legendaryBox }
            Item {
                width: 640
                height: 230
                Item {
                    anchors.centerIn: parent
                    width: 640
                    height: 380
                    scale: 0.64
                    LootBoxChest { id: legendaryBox2; legendary: true; x: 260; y: 60; scale: 0.78 }
                    LootBoxChest { id: legendaryBox1; legendary: true; x: 0; y: 25 }
                }
            }
            ActionButton { id: openLegendary; anchors.horizontalCenter: parent.horizontalCenter; name: "shop:openLegendaryBoxes"; event: "Open_LootBox"; visible: false }
        }
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: owned.y + owned.height + 20
        width: 1200
        visible: !openNormal.visible && !openLegendary.visible
        words: LootBoxTexts.noBoxes
    }
}
