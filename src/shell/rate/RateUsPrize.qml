import QtQuick
import Dicehaven

// A prize of the rewarded rating: a box, or a picture, and how many.
Column {
    id: prize

    // A box of the shop's, normal or legendary, in place of the picture.
    property bool box: false
    property bool legendary: false
    property alias sprite: picture.sprite
    property alias amount: count.words

    spacing: 8

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        height: 150

        LootBoxChest { anchors.centerIn: parent; scale: 0.44; visible: prize.box; legendary: prize.legendary }
        Picture { id: picture; anchors.centerIn: parent; width: 140; height: 140; visible: !prize.box }
    }
    Label { id: count; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.bodySize; bold: true; color: Theme.brass }
}
