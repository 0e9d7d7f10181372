import QtQuick
import Dicehaven

// A player's name, which players choose without a limit on its length. It keeps to one line in its box: a long one
// shrinks to the smallest size and then ends in an ellipsis. It reads its own way, whatever the language around it:
// a Persian or Arabic name from the right, a Latin one from the left. A `leading` one starts where the layout's lines
// begin, as its neighbours do, and mirroring by its parents does not turn that round. Its digits are the player's own.
Label {
    asTyped: true
    bold: true
    horizontalAlignment: !leading ? Text.AlignHCenter
                                  : (Language.rightToLeft !== LayoutMirroring.enabled) ? Text.AlignRight : Text.AlignLeft
}
