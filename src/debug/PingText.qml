import QtQuick
import Dicehaven

// The round trip to the room server, which reads as a number with its unit in every language. Its place along the
// bottom is its parent's to give.
LocalizedLabel {
    anchors { bottom: parent.bottom; bottomMargin: 12 }
    font.pixelSize: Theme.smallestSize

    View { type: "PingReadOut" }
}
