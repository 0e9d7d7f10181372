import QtQuick
import Dicehaven

// The round trip to the room server.
TextElement {
    anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
    font.pixelSize: Theme.smallestSize

    View { type: "PingReadOut" }
}
