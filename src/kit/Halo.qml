import QtQuick
import Dicehaven

// Slowly turning rays of light, behind a prize.
Picture {
    id: halo

    // Turning redraws all that it covers in every frame, which is too much for a page that stays open.
    property bool turns: true

    sprite: "ui/rays"
    color: Theme.brass
    width: 720
    height: width
    opacity: 0.6

    NumberAnimation on rotation { from: 0; to: 360; duration: 40000; loops: Animation.Infinite; running: halo.visible && halo.turns }
}
