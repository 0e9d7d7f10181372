import QtQuick
import Dicehaven

// A number of the game, with its sign if it has one ("17%"), written the language's way in its digits, which shrinks to
// its width. It holds no words, so writing it shapes nothing and sets out no direction, and it is put together from
// characters laid out before: a move on the board changes several at once.
FigureElement {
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
    minimumPixelSize: Theme.smallestSize
    language: Language.current
}
