import QtQuick
import Dicehaven

// A text that follows the player's language.
TextElement {
    // A record { en, fa, ar, es, tr, ru }, or a string or a number that is the same in every language.
    property var words
    readonly property bool _isTranslated: words instanceof Object

    content: _isTranslated ? words[Language.current] : words ?? ""
    rightToLeft: _isTranslated && Language.rightToLeft
}
