import QtQuick
import Dicehaven

// Empty unless the game runs with --debug.
TextElement {
    anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
    font.pixelSize: Theme.smallestSize

    View { type: "PingReadOut" }
}
