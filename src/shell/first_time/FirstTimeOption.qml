import QtQuick
import Dicehaven

// One of the answers to a question of the first-time steps: a picture over its caption.
Tile {
    property alias words: caption.words

    y: 240
    width: 540
    height: 590
    tone: "row"

    Label { id: caption; x: 30; y: 460; width: parent.width - 2 * x; size: 56; bold: true }
}
