import QtQuick
import Dicehaven

// The round trip to the room server. Its place along the bottom is its parent's to give.
TextElement {
    anchors { bottom: parent.bottom; bottomMargin: 12 }
    font.pixelSize: Theme.smallestSize

    View { type: "PingReadOut" }
}
