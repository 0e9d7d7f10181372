import QtQuick
import Dicehaven

// A number of the game, with its sign if it has one ("17%"), written the language's way in its digits, which shrinks to
// its width. It holds no words, so writing it wakes two bindings where a Label wakes nine: a move on the board changes
// several at once.
TextElement {
    // A string or a number.
    property var words
    property real size: Theme.bodySize
    property bool bold: false

    // As a Label's.
    height: Math.round(size * 1.4)
    color: Theme.cream
    font.family: Theme.bodyFont
    font.pixelSize: size
    font.bold: bold
    // Digits and a sign need no shaping in a left-to-right script, and shaping them was half of each layout; the
    // scripts that need it, Persian's and Arabic's digits among them, are shaped all the same.
    font.preferShaping: false
    fontSizeMode: Text.HorizontalFit
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    // What the game reads back of it, as of any text element.
    content: {
        const figure = words === undefined || words === null ? "" : String(words)
        return Stage.localDigits(figure, Language.current)
    }
    // In place of the text element's own binding, which runs before this one.
    Component.onCompleted: text = Qt.binding(() => Language.rightToLeft ? Stage.forDisplay(content, false) : content)
}
