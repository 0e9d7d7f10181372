import QtQuick
import Dicehaven

// Thanks for a rating, under the eight-pointed star.
Column {
    property alias words: thanks.words

    width: parent.width
    spacing: Theme.gap

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 150; height: 150; sprite: "icons/star8"; color: Theme.brass }
    Paragraph { id: thanks; width: parent.width; size: Theme.bodySize }
}
