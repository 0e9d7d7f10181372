import QtQuick
import Dicehaven

// A short fact about the chat, after its glyph.
Row {
    property alias icon: glyph.icon
    property alias words: label.words

    width: parent.width
    height: 56
    spacing: 16
    layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; size: 48; color: Theme.muted }
    Label { id: label; width: parent.width - 64; leading: true; size: Theme.captionSize; color: Theme.muted }
}
