import QtQuick
import Dicehaven

// Sparks and a ring that spreads from one spot of the board.
Particles {
    id: burst

    property alias ringColor: ring.color

    sprites: ["ui/spark"]
    size: 58
    life: 0.55
    onPlayingChanged: if (playing) spreading.restart()

    Picture { id: ring; anchors.centerIn: parent; width: 1.6 * burst.distance; height: width; sprite: "ui/ring"; opacity: 0 }
    ParallelAnimation {
        id: spreading
        NumberAnimation { target: ring; property: "scale"; from: 0.3; to: 1; duration: 420; easing.type: Easing.OutCubic }
        NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 420 }
    }
}
