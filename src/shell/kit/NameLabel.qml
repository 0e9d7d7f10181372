import QtQuick
import Dicehaven

// A player's name in a narrow place. One that is too long even at the smallest size takes a second line.
Label {
    id: name

    readonly property bool _isLong: smallest.advanceWidth > width

    bold: true
    font.pixelSize: _isLong ? Theme.smallestSize : size
    wrapMode: _isLong ? Text.Wrap : Text.NoWrap
    elide: _isLong ? Text.ElideNone : Text.ElideRight
    maximumLineCount: 2
    lineHeight: _isLong ? 0.75 : 1

    TextMetrics { id: smallest; text: name.text; font { family: name.font.family; bold: true; pixelSize: Theme.smallestSize } }
}
