import QtQuick
import Dicehaven

// A player's name, which players choose without a limit on its length. It keeps to one line in its box: a long one
// shrinks to the smallest size and then ends in an ellipsis. It reads its own way, whatever the language around it:
// a Persian or Arabic name from the right, a Latin one from the left. A `leading` one starts where the layout's lines
// begin, as its neighbours do, and mirroring by its parents does not turn that round. Its digits are the player's own.
Label {
    id: name

    asTyped: true
    bold: true
    // Qt cuts the end of what it is handed, which for a shaped name that reads from the right is its last word only when
    // no digits or Latin letters end it: such a name too long for its box even at the smallest size is cut before it is
    // shaped, at its own end.
    _source: rightToLeft && atSmallest.width > width ? atSmallest.elidedText : _typed
    // Whether it shows less than the whole name, cut here or by Qt.
    readonly property bool shortened: truncated || _source !== _typed

    TextMetrics {
        id: atSmallest
        font.family: name.font.family
        font.bold: name.font.bold
        font.pixelSize: name.minimumPixelSize
        text: name.rightToLeft ? name._typed : ""
        elide: Qt.ElideRight
        elideWidth: name.width
    }
    horizontalAlignment: !leading ? Text.AlignHCenter
                                  : (Language.rightToLeft !== LayoutMirroring.enabled) ? Text.AlignRight : Text.AlignLeft
}
