import QtQuick

// Keeps taps and the wheel from whatever lies beneath it.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
