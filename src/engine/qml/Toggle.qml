import QtQuick
import Dicehaven

// A switch without a look. Its handler gets the new state.
Button {
    property bool isOn: false

    signal toggled(bool on)

    argument: isOn
    silent: true
    onTapped: {
        isOn = !isOn
        toggled(isOn)
    }
}
