import QtQuick
import Dicehaven

// A line of the profile's details: a caption on the side from which the language is read, and what it names beside it.
Row {
    property alias icon: glyph.icon
    property alias words: caption.words
    default property alias content: place.data

    spacing: 28
    layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    data: [
        Icon { id: glyph; y: 24 },
        Label { id: caption; width: 330; height: Theme.touchSize; leading: true; color: Theme.muted },
        Item { id: place; width: 1080; height: Theme.touchSize }
    ]
}
