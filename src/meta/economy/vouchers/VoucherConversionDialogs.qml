import QtQuick
import Dicehaven
import Dicehaven.Texts

// The offer to turn every voucher into tickets, and the word that it is done.
Item {
    id: conversion

    // Written by its view, from common to legendary.
    property var counts: [0, 0, 0, 0]
    property var tickets: [0, 0, 0, 0]
    property int total: 0

    anchors.fill: parent

    View { type: "VouchersRemovalView" }

    Dialog {
        id: mainPopup

        name: "convert"
        title: VoucherTexts.convertTitle
        width: 1300
        height: 1260

        Paragraph { id: why; anchors { left: parent.body.left; right: parent.body.right; top: parent.body.top } height: 110; words: VoucherTexts.convertWhy }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: why.y + why.height + 30
            spacing: 14

            Repeater {
                model: 4

                Card {
                    id: row

                    required property int index

                    width: 900
                    height: 120
                    tone: "row"
                    LayoutMirroring.enabled: Language.rightToLeft
                    LayoutMirroring.childrenInherit: true

                    Picture { id: voucher; anchors { left: parent.left; leftMargin: 30; verticalCenter: parent.verticalCenter } width: 96; height: 96; sprite: "ui/voucher"; color: ItemStyle.qualityColors[row.index] }
                    Label {
                        anchors { left: voucher.right; leftMargin: 20; verticalCenter: parent.verticalCenter }
                        width: 360
                        leading: true
                        words: VoucherTexts.counted(CollectionTexts.qualities[row.index], conversion.counts[row.index])
                        color: ItemStyle.qualityColors[row.index]
                        bold: true
                    }
                    Pill { anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } width: 250; height: 90; sprite: "ui/ticket"; words: conversion.tickets[row.index] }
                }
            }
            Card {
                width: 900
                height: 120
                tone: "lit"
                LayoutMirroring.enabled: Language.rightToLeft
                LayoutMirroring.childrenInherit: true

                Label { anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter } width: 400; leading: true; words: VoucherTexts.total; bold: true }
                Pill { anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } width: 250; height: 90; tone: "brass"; sprite: "ui/ticket"; words: conversion.total }
            }
        }
        DialogButtons {
            ActionButton { name: "convert:confirm"; words: VoucherTexts.convert; sprite: "ui/ticket"; handler: "OnConvertClicked" }
        }
    }
    MessageDialog {
        id: successfulPopup

        name: "converted"
        title: VoucherTexts.convertTitle
        words: VoucherTexts.converted
        height: 900
        message.anchors.topMargin: 240

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: successfulPopup.body.y; width: 220; height: 220; sprite: "ui/ticket" }
    }
}
