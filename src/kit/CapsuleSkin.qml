import QtQuick
import Dicehaven

// Dresses its parent as a capsule, or as a disc if that is square.
BorderImage {
    // "night", "brass", "turquoise", "madder" or the sunken "well".
    property string tone: "night"

    // The drawing is a capsule 128 high inside a margin of 24 for its shadow; only its middle stretches.
    anchors.centerIn: parent
    anchors.alignWhenCentered: false
    scale: Math.max(1, parent.height) / 128
    width: Math.max(128, parent.width / scale) + 48
    height: 176
    border { left: 88; right: 88 }
    source: Stage.art("ui/capsule_" + tone)
    z: -1
}
