import QtQuick
import Dicehaven
import Dicehaven.Texts

// The box panel: the box to open in the middle, the bartender beside it, and the five cards of an opened box over it.
Page {
    id: panel

    // Where the panel's counts also show.
    required property Item menu
    required property Item shop
    readonly property alias passStage: passStage

    name: "boxes"
    title: ShopTexts.boxes
    showOn: ["Open_LootBox"]
    hideOn: ["Close_LootBox", "Start_Game"]

    View { type: "LootBoxPanelMonoHandler" }
    View {
        type: "LootBoxView"
        property list<Item> countLabels: [panel.menu.boxesButton.badge, panelBadge, panel.shop.boxesTabBadge, panel.shop.boxesShelf.count]
        property Item menuIcon: panel.menu.boxesButton.lit
        property Item menuBadge: panel.menu.boxesButton.badge
        property Item shopBadge: panel.shop.boxesTabBadge
        property Item shopOpenNormal: panel.shop.boxesShelf.openNormal
        property Item shopOpenLegendary: panel.shop.boxesShelf.openLegendary
        property Item shopNormalBox: panel.shop.boxesShelf.normalBox
        property Item shopLegendaryBox1: panel.shop.boxesShelf.legendaryBox1
        property Item shopLegendaryBox2: panel.shop.boxesShelf.legendaryBox2
        property Item shopCount: panel.shop.boxesShelf.count
        property list<Item> boxes: [normalBox, legendaryBox]
        property list<Item> cards: [card0, card1, card2, card3, card4]
        property list<Item> slots: [slot0, slot1, slot2, slot3, slot4]
        property Item bartender: niche.bartender
        property Item draggableBox: stage
        property Item leagueBonusWords: leagueBonus.label
        property Item coinBonusWords: coinBonus.label
    }

    // Above the opened box's cards too, where what the cards pay flies.
    PurseCounters { x: Language.fromStart(panel.width - width - Theme.margin, width, panel.width); y: 46; z: 1 }

    BartenderNiche {
        id: niche
        x: Language.fromStart(80, width, panel.width)
        y: panel.height - height - 40
        scale: 0.85
        transformOrigin: Item.Bottom
    }

    // The bonuses that cards have given, for the rest of the run.
    Column {
        x: Language.fromStart(panel.width - width - 120, width, panel.width)
        y: 420
        spacing: 24

        Pill { id: leagueBonus; width: 320; sprite: "icons/medal"; tone: "night"; visible: false }
        Pill { id: coinBonus; width: 380; sprite: "ui/coins"; tone: "night"; visible: false }
    }

    Item {
        id: stage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 330
        width: 700
        height: 760

        Particles {
            id: openingBurst
            anchors.centerIn: parent
            width: 300
            height: 200
            sprites: ["lootbox/shard", "ui/spark"]
            colors: [Theme.brass, Theme.cream, Theme.good]
            count: 48
            size: 64
            life: 1.2
            distance: 700
            fall: 260
        }

        View {
            type: "DraggableLootBox"
            property Item button: boxButton
        }
        // The box keeps its colours while it opens, when it takes no taps.
        Button {
            id: boxButton
            anchors.centerIn: parent
            width: 560
            height: 560
            name: "boxes:box"
            scale: down ? Theme.pressedScale : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressDuration } }

            LootBoxChest { id: normalBox; objectName: "normalBox"; anchors.centerIn: parent; visible: false }
            LootBoxChest { id: legendaryBox; objectName: "legendaryBox"; anchors.centerIn: parent; legendary: true; visible: false }
            Picture { id: disabledBox; anchors.centerIn: parent; width: 380; height: 300; sprite: "lootbox/chest_empty"; opacity: 0.8 }
            Badge { id: panelBadge; x: parent.width - width - 20; y: 40; visible: false }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 90
            width: 1000
            size: Theme.bodySize
            color: Theme.muted
            visible: boxButton.interactable
            words: panelBadge.visible ? LootBoxTexts.tapToOpen : LootBoxTexts.noBoxes
        }
    }

    // The opened box's cards, over everything else of the panel.
    Rectangle {
        id: dimmer
        anchors.fill: parent
        color: Theme.scrim
        visible: false

        Blocker {}
        RoundButton {
            id: closeButton
            x: Language.fromStart(Theme.margin, width, panel.width)
            y: 40
            name: "boxes:close"
            icon: "close"
            event: "Close_LootBox"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            width: 1400
            size: Theme.bodySize
            color: Theme.cream
            words: LootBoxTexts.tapCards
            visible: !nextStep.visible
        }
    }
    Card {
        id: cardsBackdrop
        anchors.horizontalCenter: parent.horizontalCenter
        y: 320
        width: cardRow.width + 80
        height: 640
        tone: "well"
        opacity: 0
    }
    Row {
        id: cardRow
        anchors.horizontalCenter: parent.horizontalCenter
        y: 360
        spacing: 36
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Item { id: slot0; width: 400; height: 560; View { type: "SubLootParent"; property int slot: 0 } SubLootCard { id: card0; cardId: 0 } }
        Item { id: slot1; width: 400; height: 560; View { type: "SubLootParent"; property int slot: 1 } SubLootCard { id: card1; cardId: 1 } }
        Item { id: slot2; width: 400; height: 560; View { type: "SubLootParent"; property int slot: 2 } SubLootCard { id: card2; cardId: 2 } }
        Item { id: slot3; width: 400; height: 560; View { type: "SubLootParent"; property int slot: 3 } SubLootCard { id: card3; cardId: 3 } }
        Item { id: slot4; width: 400; height: 560; View { type: "SubLootParent"; property int slot: 4 } SubLootCard { id: card4; cardId: 4 } }
    }
    ActionButton {
        id: nextStep
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1060
        name: "boxes:next"
        words: LootBoxTexts.next
        handler: "OnResetLootBoxClickedAction"
        visible: false
    }

    // The battle pass's points bar, for the points a card pays, comes in below the cards and the next step, between
    // the bartender and the corner.
    Item {
        id: passStage

        property point barIn: Qt.point(1280, 1300)
        property point barOut: Qt.point(1280, 1600)
        property real barScale: 1

        anchors.fill: parent
    }

    Particles {
        id: unlockBurst
        width: 80
        height: 80
        sprites: ["ui/spark", "lootbox/shard"]
        colors: [Theme.good, Theme.brass, Theme.cream]
        count: 30
        size: 52
        life: 1
        distance: 300
        fall: 80
    }
}
