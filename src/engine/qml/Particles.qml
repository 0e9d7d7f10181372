import QtQuick
import Dicehaven

// A burst of small pictures from the item's area. They exist only while it plays.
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

    function play() { timeline.restart() }
    function stop() { timeline.stop() }

    property real _time: 0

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
        model: burst.playing ? burst.count : 0

        Picture {
            required property int index
            readonly property real angle: (burst.direction + (Math.random() - 0.5) * burst.spread) * Math.PI / 180
            readonly property real reach: burst.distance * (0.35 + 0.65 * Math.random())
            readonly property real turn: burst.spin * (2 * Math.random() - 1)
            readonly property point origin: Qt.point(Math.random() * burst.width, Math.random() * burst.height)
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
            opacity: age < 0 || age > 1 ? 0 : Math.min(1, 2.5 * (1 - age))
        }
    }
}
