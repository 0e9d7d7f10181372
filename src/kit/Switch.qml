import QtQuick
import Dicehaven

// A switch by itself.
Toggle {
    width: 180
    height: Theme.touchSize
    opacity: interactable ? 1 : Theme.disabledOpacity

    SwitchTrack { anchors.centerIn: parent; isOn: parent.isOn }
}
