import QtQuick
import Dicehaven

// A text that follows the player's language: `words` is a record { en, fa, ar, es, tr, ru }, or a string or a number
// that is the same in every language. Persian and Arabic are written as they are typed, and shaped as they are shown.
// `asTyped` keeps a player's words, a name or a chat line, in the digits the player typed; `startsOnRight` tells
// whether its lines begin on the right.
LabelElement {
    language: Language.current
}
