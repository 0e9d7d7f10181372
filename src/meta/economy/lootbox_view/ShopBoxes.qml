import QtQuick
import Dicehaven

// The shop's box tab: the boxes the player owns, each grade with its button to open them in the box panel.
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

    Card {
        anchors { fill: parent; topMargin: 24; bottomMargin: 24 }
        tone: "well"
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        spacing: 140
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Column {
            spacing: 36
            Heading { anchors.horizontalCenter: parent.horizontalCenter; width: 520; words: LootBoxTexts.normalBox }
            Item {
                width: 520
                height: 380
                LootBoxChest { id: normalBox; anchors.centerIn: parent }
            }
            ActionButton { id: openNormal; anchors.horizontalCenter: parent.horizontalCenter; name: "shop:openBoxes"; event: "Open_LootBox"; visible: false }
        }
        Column {
            spacing: 36
            Heading { anchors.horizontalCenter: parent.horizontalCenter; width: 640; words: LootBoxTexts.legendaryBox }
            Item {
                width: 640
                height: 380
                LootBoxChest { id: legendaryBox2; legendary: true; x: 260; y: 60; scale: 0.78 }
                LootBoxChest { id: legendaryBox1; legendary: true; x: 0; y: 25 }
            }
            ActionButton { id: openLegendary; anchors.horizontalCenter: parent.horizontalCenter; name: "shop:openLegendaryBoxes"; event: "Open_LootBox"; visible: false }
        }
    }
    Pill {
        id: count
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 70
        width: 300
        sprite: "lootbox/chest_body"
        tone: "night"
        visible: false
    }
    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 90
        width: 1200
        visible: !openNormal.visible && !openLegendary.visible
        words: LootBoxTexts.noBoxes
    }
}
