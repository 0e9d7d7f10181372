import QtQuick
import Dicehaven

// One line in the player's language, which shrinks to its width.
LocalizedLabel {
    property real size: Theme.bodySize
    property bool bold: false
    property bool serif: false
    // Starts at the side from which the language is read, instead of standing in the middle: on the canvas, whatever
    // mirroring its parents have, since Qt turns a mirrored item's alignment round.
    property bool leading: false

    // The fonts' own line heights differ; this one keeps a layout the same in every language.
    height: Math.round(size * 1.4)
    color: Theme.cream
    font.family: serif ? Theme.displayFont : Theme.bodyFont
    font.pixelSize: size
    font.bold: bold
    fontSizeMode: Text.HorizontalFit
    elide: Text.ElideRight
    horizontalAlignment: !leading ? Text.AlignHCenter : (startsOnRight !== LayoutMirroring.enabled) ? Text.AlignRight : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
