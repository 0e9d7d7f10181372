import QtQuick
import Dicehaven

// A text that follows the player's language. Persian and Arabic are written as they are typed, and shaped here.
TextElement {
    // A record { en, fa, ar, es, tr, ru }, or a string or a number that is the same in every language.
    property var words
    readonly property bool _isTranslated: words instanceof Object
    readonly property string _typed: (_isTranslated ? words[Language.current] : words) ?? ""
    // What is shaped and shown of it.
    property string _source: _typed
    // What a player wrote, a name or a chat line, whose digits stay the kind the player typed; the game's own words and
    // numbers take the language's digits.
    property bool asTyped: false
    // Words of the game's own read the language's way. A player's words read the way of their letters, even inside
    // six texts, as a name before the time it was heard.
    readonly property bool _readsAsLanguage: _isTranslated && !asTyped
    // Whether lines begin on the right where the label stands: the language's way for its own words, the text's way
    // for a plain string.
    readonly property bool startsOnRight: _readsAsLanguage ? Language.rightToLeft : rightToLeft

    // Words in Latin or Cyrillic letters alone, such as the English that a language without words of its own shows
    // (the tips in Arabic). A lone letter, such as the x of "8 x", makes no word.
    function _isForeign(text) { return /[A-Za-z\u00C0-\u024F\u0400-\u04FF]{2}/.test(text) && !Stage.isPersianWord(text) }

    // A language's own words read its way, foreign ones from the left, where they also wrap; a plain string and a
    // player's words read the way of their letters.
    rightToLeft: _readsAsLanguage ? Language.rightToLeft && !_isForeign(_typed) : Stage.isPersianWord(_typed)
    content: !_source ? "" : !rightToLeft ? (!asTyped ? Stage.localDigits(_source, Language.current) : _source)
             : asTyped ? Stage.convertToPersian(_source) : Stage.shaped(_source, Language.current)
}
