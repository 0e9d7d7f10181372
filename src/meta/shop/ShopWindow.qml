import QtQuick
import Dicehaven
import Dicehaven.Texts

// The shop: its tabs on the side where a line begins, and the panel of the current one.
Page {
    id: shop

    // Where the collection's services put their cards.
    readonly property Item avatarGrid: avatars.container
    readonly property Item stickerGrid: stickers.container
    readonly property Item titleGrid: titles.container
    readonly property Item checkerSetGrid: checkerSets.container
    readonly property Item diceSetGrid: diceSets.container
    // The box tab, which the box panel keeps up to date.
    readonly property Item boxesShelf: boxesShelf
    readonly property Item boxesTabBadge: boxesTabBadge
    // The festival's marks, which the festival of the moment shows.
    readonly property Item avatarsFestivalMark: avatarsFestivalMark
    readonly property Item checkersFestivalMark: checkersFestivalMark
    readonly property Item boxesFestivalMark: boxesFestivalMark

    // Where a purchase shows what it brought.
    required property PurchaseSuccessPanel successPanel
    property int currentTab: -1
    property int filter: 0
    property int tip: 0
    // A message stands on the line of the tips at the shop's foot, which gives way to it.
    property bool messageOnTheTips: false
    // Written by its view: the vouchers of every quality together.
    property string voucherFigure

    name: "shop"
    title: ShopTexts.shop
    showOn: ["Open_Shop"]
    hideOn: ["Close_Shop", "Start_Game"]
    enterHooks: Handler { name: "SetMyPage"; argument: 1003 }

    View {
        type: "MarketsView"
        // In the order of the tabs, which is also that of a swipe.
        property list<Item> shopPanels: [currencies, plus, avatars, stickers, titles, checkerSets, diceSets, boxesShelf]
        property int tipCount: ShopTexts.tips.length
        property Item successfulPanel: shop.successPanel
        property QtObject purchaseSucceededAnimator: shop.successPanel.animator
        property Item amountText: shop.successPanel.amountLabel
        property list<Item> successPictures: shop.successPanel.pictures
    }

    // The player's look beside the back button and the purse in the other corner, mirrored with them where the language
    // reads from the right.
    function lead(x, width) { return Language.fromStart(x, width, shop.width) }

    MyAvatar { x: shop.lead(220, width); y: 40; width: 120 }
    MyDice { x: shop.lead(306, width); y: 112; width: 56; rotation: Language.rightToLeft ? -12 : 12 }
    MyTitle {
        x: shop.lead(390, width)
        y: 30
        width: 400
        horizontalAlignment: Language.rightToLeft ? Text.AlignRight : Text.AlignLeft
        size: Theme.bodySize
    }
    // What the player holds of each currency. A tap on one tells how it is earned.
    PressButton {
        x: shop.lead(380, width)
        y: 88
        width: 420
        height: 110
        name: "help:experience"
        handler: "OnHowToEarnCurrency_Experience"

        ExperienceBar { anchors.centerIn: parent; width: 400; height: 76 }
    }
    RoundButton { x: shop.lead(830, width); y: 40; name: "shop:history"; icon: "receipt"; event: "Open_PurchaseHistory" }
    Row {
        x: shop.lead(shop.width - width - Theme.margin, width)
        y: 46
        spacing: 20
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        PressButton {
            width: vouchers.width
            height: vouchers.height
            name: "help:vouchers"
            handler: "OnHowToEarnCurrency_Vouchers"

            Pill { id: vouchers; width: 240; sprite: "ui/voucher"; words: shop.voucherFigure }
        }
        Item {
            width: purse.width
            height: purse.height

            PurseCounters { id: purse }
            // Over the pills, which take no taps of their own.
            PressButton {
                x: Language.rightToLeft ? purse.width - width : 0
                width: 350
                height: purse.height
                name: "help:coins"
                handler: "OnHowToEarnCurrency_Coins"
            }
            PressButton {
                x: Language.rightToLeft ? 0 : purse.width - width
                width: 260
                height: purse.height
                name: "help:tickets"
                handler: "OnHowToEarnCurrency_Tickets"
            }
        }
    }

    Column {
        x: Language.rightToLeft ? shop.body.x + shop.body.width - width : shop.body.x
        y: shop.body.y + 8
        spacing: 20

        ShopTab { current: shop.currentTab; name: "shop:currencies"; index: 0; icon: "swap"; words: ShopTexts.currencies }
        ShopTab { current: shop.currentTab; name: "shop:plus"; index: 1; icon: "crown"; words: CollectionTexts.plus }
        ShopTab {
            current: shop.currentTab; name: "shop:avatars"; index: 2; icon: "profile"; words: ShopTexts.avatars
            FestivalMark { id: avatarsFestivalMark }
        }
        ShopTab { current: shop.currentTab; name: "shop:stickers"; index: 3; icon: "smile"; words: CollectionTexts.stickers }
        ShopTab { current: shop.currentTab; name: "shop:titles"; index: 4; icon: "title"; words: ShopTexts.titles }
        ShopTab {
            current: shop.currentTab; name: "shop:checkers"; index: 5; icon: "checker"; words: ShopTexts.checkers
            FestivalMark { id: checkersFestivalMark }
        }
        ShopTab { current: shop.currentTab; name: "shop:dice"; index: 6; icon: "dice"; words: ShopTexts.dice }
        ShopTab {
            current: shop.currentTab; name: "shop:boxes"; index: 8; icon: "boxes"; words: ShopTexts.boxes
            // At the corner where the line begins, clear of the festival's mark at the other.
            Badge { id: boxesTabBadge; x: Language.rightToLeft ? parent.width - width - 16 : 16; y: -14; visible: false }
            FestivalMark { id: boxesFestivalMark }
        }
    }

    // In the order of MarketsView::Filter.
    Row {
        id: toggles
        x: Language.rightToLeft ? panels.x + panels.width - width - 20 : panels.x + 20
        y: shop.body.y + 12
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 20

        ShopFilterTab { current: shop.filter; name: "filter:all"; index: 0; words: ShopTexts.all; handler: "OnShowOwnedOnlyClicked"; argument: false }
        ShopFilterTab { current: shop.filter; name: "filter:owned"; index: 1; words: ShopTexts.owned; handler: "OnShowOwnedOnlyClicked"; argument: true }
        ShopFilterTab { current: shop.filter; name: "filter:boxes"; index: 2; words: ShopTexts.boxes; handler: "OnShowLootBox" }
        ShopFilterTab { current: shop.filter; name: "filter:achievements"; index: 3; words: ShopTexts.achievements; handler: "OnShowAchOnlyClicked"; argument: true }
        ShopFilterTab { current: shop.filter; name: "filter:plus"; index: 4; words: CollectionTexts.plus; handler: "OnShowAchOnlyClicked"; argument: false }
    }

    Item {
        id: panels
        anchors {
            fill: shop.body
            leftMargin: Language.rightToLeft ? 0 : 460
            rightMargin: Language.rightToLeft ? 460 : 0
            topMargin: toggles.visible ? 140 : -12
            bottomMargin: 52
        }

        ShopCurrencyPanel { id: currencies; tab: 0 }
        ShopPlusPanel { id: plus; tab: 1 }
        ShopPanel { id: avatars; name: "avatars"; tab: 2 }
        ShopPanel { id: stickers; name: "stickers"; tab: 3 }
        ShopPanel { id: titles; name: "titles"; tab: 4 }
        ShopPanel { id: checkerSets; name: "checkers"; tab: 5 }
        ShopPanel { id: diceSets; name: "dice"; tab: 6 }
        ShopBoxes { id: boxesShelf; tab: 8 }
    }

    // Each tip is laid out once; a change of tip only shows another.
    Repeater {
        model: ShopTexts.tips

        Caption { x: panels.x; y: 1356; width: panels.width; words: modelData; visible: index === shop.tip && !shop.messageOnTheTips }
    }
}
