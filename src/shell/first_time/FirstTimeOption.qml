import QtQuick
import Dicehaven

// One of the two answers to a question of the first-time steps: a picture over its caption. The first stands where a
// line begins.
Tile {
    property alias words: caption.words
    property bool second: false

    x: second !== Language.rightToLeft ? 730 : 130
    y: 240
    width: 540
    height: 590
    tone: "row"

    Label { id: caption; x: 30; y: 460; width: parent.width - 2 * x; size: 56; bold: true }
}
