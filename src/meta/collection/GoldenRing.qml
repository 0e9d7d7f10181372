import QtQuick
import Dicehaven

// Crowns its round parent as the golden variant of an item.
Picture {
    anchors.fill: parent
    anchors.margins: -parent.width * 0.11
    sprite: "collection/golden_ring"
}
