import QtQuick

// One line that the player types.
TextInput {
    // What the driver calls it.
    property string name

    clip: true
    font.pixelSize: 44
    verticalAlignment: TextInput.AlignVCenter
    onVisibleChanged: if (!visible) focus = false
}
