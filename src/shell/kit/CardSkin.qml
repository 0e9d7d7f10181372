import QtQuick
import Dicehaven

// Dresses its parent as a card.
Picture {
    // "night", "lit" (brass and glowing), "turquoise", "cream", the flat "row" or the sunken "well".
    property string tone: "night"

    anchors.fill: parent
    anchors.margins: -24
    // Painted once at the size it is shown: a frame stretched as it is drawn costs every drawing that touches it.
    border: 60
    fit: Picture.Stretch
    sprite: "ui/box_" + tone
    z: -1
}
