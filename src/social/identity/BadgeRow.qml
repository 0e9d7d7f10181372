import QtQuick
import Dicehaven

// The place of one player's badges. They move closer together when `room` is short.
Row {
    property real badgeSize: 80
    property real room: 660
    readonly property real pitch: Math.min(110, room / Math.max(1, children.length))

    height: 110
}
