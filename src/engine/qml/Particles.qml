import QtQuick
import Dicehaven

// A burst of small pictures from the item's area. They are made once, at load, and shown only while it plays: making
// them at the start of each burst took a frame's whole budget.
Item {
    id: burst

    // Each particle takes one of the sprites and one of the colours.
    required property var sprites
    property var colors: ["white"]
    property int count: 16
    property real size: 40
    // The size at the end of a particle's life, as a factor.
    property real endScale: 0.4
    // Seconds that a particle lives, and over which they are let go.
    property real life: 0.7
    property real emission: 0
    // Degrees clockwise from the right, and the width of the fan.
    property real direction: -90
    property real spread: 360
    // How far the fastest particle is thrown, and how far each falls meanwhile.
    property real distance: 200
    property real fall: 0
    property real spin: 180
    property bool looping: false
    readonly property alias playing: flight.playing

    function play() { flight.play() }
    function stop() { flight.stop() }

    // Makes the particles, and throws them afresh at each play.
    ParticleFlight {
        id: flight
        area: burst
        sprites: burst.sprites
        colors: burst.colors
        count: burst.count
        size: burst.size
        looping: burst.looping
        emission: burst.emission
        life: burst.life
        direction: burst.direction
        spread: burst.spread
        distance: burst.distance
        fall: burst.fall
        spin: burst.spin
        endScale: burst.endScale
    }
}
