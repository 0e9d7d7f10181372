import QtQuick
import Dicehaven

// Why a chat is barred, for a few seconds after its button is tapped.
Card {
    property alias words: text.words

    width: 1000
    height: text.height + 96
    tone: "lit"
    visible: false

    Paragraph { id: text; anchors.centerIn: parent; width: parent.width - 96; size: 40 }
}
