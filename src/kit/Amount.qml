import QtQuick
import Dicehaven

// A coin, or another picture, and a number beside it; as wide as the two.
Row {
    property alias sprite: mark.sprite
    property alias words: number.words
    property alias label: number
    property alias size: number.size

    spacing: size * 0.25

    Picture { id: mark; anchors.verticalCenter: parent.verticalCenter; sprite: "ui/coin"; width: number.size * 1.2; height: width }
    Label { id: number; size: 52; bold: true; color: Theme.brass }
}
