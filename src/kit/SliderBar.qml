import QtQuick
import Dicehaven

// A checker that slides along a groove, from the left in every language.
Slider {
    id: slider

    width: 560
    height: Theme.touchSize

    ProgressBar { anchors.verticalCenter: parent.verticalCenter; width: slider.width; fill: slider.value; followsLanguage: false }
    Picture {
        x: slider.value * slider.width - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 96
        sprite: "ui/knob"
    }
}
