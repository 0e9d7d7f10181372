import QtQuick
import Dicehaven

// Says that something is on its way.
Picture {
    id: spinner

    property int _step: 0

    sprite: "ui/spinner"
    width: 140
    height: width
    rotation: _step * 45

    NumberAnimation on _step { from: 0; to: 8; duration: 900; loops: Animation.Infinite; running: spinner.visible }
}
