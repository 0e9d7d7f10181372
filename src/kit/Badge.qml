import QtQuick
import Dicehaven

// The red mark of something new: a dot, or a capsule once it has words.
Item {
    property alias words: caption.words
    property alias label: caption
    property alias tone: skin.tone

    width: Math.max(height, caption.implicitWidth + 32)
    height: caption.content ? 56 : 36

    CapsuleSkin { id: skin; tone: "madder" }
    Label { id: caption; anchors.centerIn: parent; size: Theme.smallestSize; bold: true; color: Theme.inkOn(skin.tone) }
}
