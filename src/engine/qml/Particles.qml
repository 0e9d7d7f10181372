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
    readonly property bool playing: timeline.running

    function play() {
        _round += 1
        timeline.restart()
    }
    function stop() { timeline.stop() }
    // Five draws between 0 and 1, made again for each play.
    function draws(round) { return [Math.random(), Math.random(), Math.random(), Math.random(), Math.random()] }

    property real _time: 0
    // Each play throws the particles afresh.
    property int _round: 0

    NumberAnimation {
        id: timeline
        target: burst
        property: "_time"
        from: 0
        to: burst.emission + burst.life
        duration: to * 1000
        loops: burst.looping ? Animation.Infinite : 1
    }

    Repeater {
        model: burst.count

        Picture {
            required property int index
            readonly property var luck: burst.draws(burst._round)
            readonly property real angle: (burst.direction + (luck[0] - 0.5) * burst.spread) * Math.PI / 180
            readonly property real reach: burst.distance * (0.35 + 0.65 * luck[1])
            readonly property real turn: burst.spin * (2 * luck[2] - 1)
            readonly property point origin: Qt.point(luck[3] * burst.width, luck[4] * burst.height)
            readonly property real age: (burst._time - burst.emission * index / burst.count) / burst.life
            readonly property real travel: reach * age * (2 - age)

            sprite: burst.sprites[index % burst.sprites.length]
            color: burst.colors[index % burst.colors.length]
            width: burst.size
            height: burst.size
            x: origin.x + Math.cos(angle) * travel - width / 2
            y: origin.y + Math.sin(angle) * travel + burst.fall * age * age - height / 2
            rotation: turn * age
            scale: 1 + (burst.endScale - 1) * age
            visible: burst.playing
            opacity: age < 0 || age > 1 ? 0 : Math.min(1, 2.5 * (1 - age))
        }
    }
}
