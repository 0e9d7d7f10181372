import QtQuick
import Dicehaven

// The name of a track beside its row of cards.
Item {
    property alias icon: glyph.icon
    property alias words: caption.words
    property alias tone: skin.tone

    width: 220
    height: 360

    CardSkin { id: skin }
    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 96; color: Theme.cream }
    Label { id: caption; x: 12; y: 210; width: parent.width - 24; size: Theme.captionSize; bold: true }
}
