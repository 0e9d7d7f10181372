import QtQuick
import Dicehaven

// A level in the eight-pointed star.
Picture {
    property alias words: number.words
    property alias label: number

    sprite: "ui/level_star"
    width: 104
    height: width

    Label {
        id: number
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        width: parent.width * 0.72
        size: Math.max(Theme.smallestSize, parent.width * 0.38)
        bold: true
        color: Theme.ink
    }
}
