import QtQuick
import Dicehaven

// A text that follows the player's language. Persian and Arabic are written as they are typed, and shaped here.
TextElement {
    // A record { en, fa, ar, es, tr, ru }, or a string or a number that is the same in every language.
    property var words
    readonly property bool _isTranslated: words instanceof Object
    readonly property string _typed: (_isTranslated ? words[Language.current] : words) ?? ""

    rightToLeft: _isTranslated ? Language.rightToLeft : Stage.isPersianWord(_typed)
    content: !_typed ? "" : !rightToLeft ? (Language.rightToLeft ? Stage.localDigits(_typed, Language.current) : _typed)
             : _isTranslated ? Stage.shaped(_typed, Language.current) : Stage.convertToPersian(_typed)
}
