import QtQuick

// The canvas's shadow on the wall beside it, for Surround.
Rectangle {
    property bool horizontal: true
    property bool towardsCanvas: true

    gradient: Gradient {
        orientation: horizontal ? Gradient.Horizontal : Gradient.Vertical
        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, towardsCanvas ? 0 : 0.55) }
        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, towardsCanvas ? 0.55 : 0) }
    }
}
