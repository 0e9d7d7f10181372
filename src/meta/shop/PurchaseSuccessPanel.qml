import QtQuick
import Dicehaven
import Dicehaven.Texts

// What a completed purchase brought: the picture of its kind and how many. Closing it plays its way out.
Dialog {
    id: panel

    readonly property alias animator: animator
    readonly property alias amountLabel: amount
    // In the order in which MarketsView names them.
    readonly property list<Item> pictures: [coins, legendaryBox, normalBox, tickets]

    name: "purchase"
    title: ShopTexts.purchased
    width: 1100
    height: 1080
    hideHooks: [Handler { name: "ClosePurchaseSuccessful" }]

    Item {
        id: prize
        anchors { horizontalCenter: parent.horizontalCenter; top: panel.body.top; topMargin: 10 }
        width: 560
        height: 480

        Halo { anchors.centerIn: parent; width: 820; turns: panel.visible }
        Picture { id: coins; anchors.fill: parent; sprite: "shop/purchased_coins"; fit: Picture.Contain; visible: false }
        Picture { id: legendaryBox; anchors.fill: parent; sprite: "shop/purchased_legendary_box"; fit: Picture.Contain; visible: false }
        Picture { id: normalBox; anchors.fill: parent; sprite: "shop/purchased_box"; fit: Picture.Contain; visible: false }
        Picture { id: tickets; anchors.fill: parent; sprite: "shop/purchased_tickets"; fit: Picture.Contain; visible: false }
    }
    Row {
        id: count
        anchors { horizontalCenter: parent.horizontalCenter; top: prize.bottom; topMargin: 8 }
        spacing: 8
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Label { anchors.verticalCenter: parent.verticalCenter; width: implicitWidth; size: 64; bold: true; color: Theme.brass; words: "×" }
        Label { id: amount; width: Math.max(implicitWidth, 60); size: 88; bold: true; serif: true; color: Theme.brass }
    }
    DialogButtons {
        ActionButton { name: "purchase:ok"; tone: "brass"; words: CommonTexts.ok; onTapped: panel.back() }
    }

    ClipPlayer {
        id: animator

        Clip {
            name: "PurchaseSuccessful_show"
            PropertyAction { targets: [prize, count]; property: "opacity"; value: 0 }
            PropertyAction { target: prize; property: "scale"; value: 0.4 }
            ParallelAnimation {
                NumberAnimation { target: prize; property: "opacity"; to: 1; duration: 200 }
                NumberAnimation { target: prize; property: "scale"; to: 1; duration: 550; easing.type: Easing.OutBack }
                NumberAnimation { target: prize; property: "rotation"; from: -10; to: 0; duration: 800; easing.type: Easing.OutElastic }
            }
            ParallelAnimation {
                NumberAnimation { target: count; property: "opacity"; to: 1; duration: 250 }
                NumberAnimation { target: count; property: "scale"; from: 1.6; to: 1; duration: 350; easing.type: Easing.OutCubic }
            }
        }
        Clip {
            name: "PurchaseSuccessful_hide"
            ParallelAnimation {
                NumberAnimation { targets: [prize, count]; property: "opacity"; to: 0; duration: 250 }
                NumberAnimation { target: prize; property: "scale"; to: 1.2; duration: 250; easing.type: Easing.InCubic }
            }
        }
    }
}
