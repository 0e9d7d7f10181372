import QtQuick
import Dicehaven

// Dresses its parent as a card.
BorderImage {
    // "night", "lit" (brass and glowing), "turquoise", "cream", the flat "row" or the sunken "well".
    property string tone: "night"

    anchors.fill: parent
    anchors.margins: -24
    border { left: 60; top: 60; right: 60; bottom: 60 }
    source: Stage.art("ui/box_" + tone)
    z: -1
}
