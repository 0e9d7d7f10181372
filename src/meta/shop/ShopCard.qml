import QtQuick
import Dicehaven

// One product of the shop: its picture and title, the price of one unit, the price, and what a tap would do when it
// would not simply buy. Its product writes the words.
PressButton {
    id: card

    property int productId
    // The number of its MyProductType: 3 a box, 4 tickets, 5 a legendary box, 7 vouchers.
    property int kind

    name: "product:" + productId
    handler: "OnClicked"
    width: 460
    height: 500

    View { type: "ShopCardView" }
    CardSkin { tone: discountSign.visible ? "lit" : "night" }

    Item {
        id: art
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        width: 280
        height: 150

        Picture {
            anchors.centerIn: parent
            width: 260
            height: 260
            sprite: "ui/glow"
            color: card.kind === 5 ? Theme.good : Theme.brass
            opacity: 0.3
        }
        // A box, of the drawings of the box panel.
        Item {
            anchors.centerIn: parent
            width: 380
            height: 330
            scale: 0.46
            visible: card.kind === 3 || card.kind === 5

            Picture { x: 10; y: 110; width: 360; height: 220; sprite: card.kind === 5 ? "lootbox/chest_legendary_body" : "lootbox/chest_body" }
            Picture { width: 380; height: 150; sprite: card.kind === 5 ? "lootbox/chest_legendary_lid" : "lootbox/chest_lid" }
        }
        // A fan of three, of tickets or of vouchers.
        Repeater {
            model: card.kind === 4 || card.kind === 7 ? 3 : 0

            Picture {
                x: 70 + 46 * (index - 1)
                y: 6 + 8 * Math.abs(index - 1)
                width: 140
                height: 140
                rotation: 14 * (index - 1)
                sprite: card.kind === 4 ? "ui/ticket" : "ui/voucher"
            }
        }
    }

    // The title shrinks to keep clear of the frame.
    Label {
        id: title
        anchors { left: parent.left; right: parent.right; top: art.bottom; leftMargin: 36; rightMargin: 36; topMargin: 8 }
        size: 48
        bold: true
        serif: true
        color: Theme.brass
    }
    Caption {
        id: eachUnit
        anchors { left: parent.left; right: parent.right; top: title.bottom; leftMargin: 20; rightMargin: 20 }
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: eachUnit.bottom; topMargin: 14 }
        width: parent.width - 64
        height: 96

        CapsuleSkin { tone: "brass"; visible: price.content !== "" }
        Label { id: price; anchors { fill: parent; leftMargin: 30; rightMargin: 30 } size: 44; bold: true; color: Theme.ink }
        Spinner { id: loading; anchors.centerIn: parent; width: 96; visible: false }
    }
    Caption {
        id: state
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 20; rightMargin: 20; bottomMargin: 18 }
        color: Theme.good
    }

    // The discount, in the corner where a line ends. It is only a label: the price is the price.
    Item {
        id: discountSign
        anchors { right: parent.right; top: parent.top; rightMargin: -12; topMargin: -12 }
        LayoutMirroring.enabled: Language.rightToLeft
        width: 150
        height: 72
        visible: false

        CapsuleSkin { tone: "madder" }
        Label { id: discount; anchors.fill: parent; size: 36; bold: true }
    }
}
