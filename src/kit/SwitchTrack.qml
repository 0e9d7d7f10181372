import QtQuick
import Dicehaven

// The look of a switch: a checker in a groove.
Item {
    id: track

    property bool isOn: false

    width: 148
    height: 80

    CapsuleSkin { tone: track.isOn ? "turquoise" : "well" }
    Picture {
        x: track.isOn ? track.width - width + 2 : -2
        y: -2
        width: 84
        height: 84
        sprite: "ui/knob"

        Behavior on x { NumberAnimation { duration: Theme.easeDuration; easing.type: Easing.OutCubic } }
    }
}
