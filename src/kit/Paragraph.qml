import QtQuick
import Dicehaven

// Running text. Give it a width; with a height as well it shrinks to fit.
Label {
    height: undefined
    wrapMode: Text.Wrap
    elide: Text.ElideNone
    fontSizeMode: Text.Fit
    // Without some limit, a text that has no height would shrink instead of wrapping.
    maximumLineCount: 100
}
