import QtQuick
import Dicehaven

// A prize of the rewarded rating: its picture and how many.
Column {
    property alias sprite: picture.sprite
    property alias amount: count.words

    spacing: 4

    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110 }
    Label { id: count; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.bodySize; bold: true; color: Theme.brass }
}
