import QtQuick

// A value from 0 to 1 along the item's width, without a look.
MouseArea {
    // What the driver calls it.
    property string name
    property real value: 0

    signal moved(real value)

    function _follow(mouse) {
        value = Math.min(1, Math.max(0, mouse.x / width))
        moved(value)
    }

    preventStealing: true
    onPressed: mouse => _follow(mouse)
    onPositionChanged: mouse => _follow(mouse)
}
