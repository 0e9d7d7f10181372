import QtQuick
import Dicehaven

// Sparks and a ring that spreads from one spot of the board.
Particles {
    id: burst

    property alias ringColor: ring.color
    // Spread and faded by the view that plays the burst.
    readonly property Item ring: ring

    sprites: ["ui/spark"]
    size: 58
    life: 0.55

    Picture { id: ring; anchors.centerIn: parent; width: 1.6 * burst.distance; height: width; sprite: "ui/ring"; opacity: 0 }
}
