import QtQuick
import Dicehaven

// Says that something is on its way. While the server is known to be out of reach, a spinner that waits for it stands
// still as a sign of that: it would turn, and redraw the screen, for ever.
Picture {
    id: spinner

    // False where the game itself ends the wait.
    property bool waitsForServer: true
    readonly property bool offline: waitsForServer && ServerReach.absent
    property int _step: 0

    sprite: offline ? "icons/wifi_off" : "ui/spinner"
    color: offline ? Theme.muted : "white"
    width: 140
    height: width
    rotation: offline ? 0 : _step * 45

    NumberAnimation on _step { from: 0; to: 8; duration: 900; loops: Animation.Infinite; running: spinner.visible && !spinner.offline }
}
