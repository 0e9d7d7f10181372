import QtQuick

// The brass edge of the canvas, for Surround. Its own file, not an inline component: Qt does not keep a file with inline
// components in its cache of compiled QML, and the surround is compiled before the first frame.
Rectangle {
    color: "#E3B659"
    opacity: 0.45
}
