import QtQuick
import Dicehaven

// What a window of another shape shows beside the canvas: the latticed night wall goes on, dimmer, and the canvas
// stands in it as in a frame, with a brass edge and a soft shadow.
Item {
    id: surround

    required property Item canvas
    readonly property real _scale: canvas.scale
    readonly property real _tile: 160 * _scale
    readonly property rect _shown: Qt.rect(canvas.x, canvas.y, canvas.width * _scale, canvas.height * _scale)
    readonly property bool _beside: _shown.x > 0
    readonly property bool _above: _shown.y > 0

    anchors.fill: parent

    // Its tiles line up with the canvas's, so the wall seems to run on behind it. A window of the canvas's shape does
    // not draw it at all.
    Image {
        visible: surround._beside || surround._above
        x: surround._shown.x % surround._tile - surround._tile
        y: surround._shown.y % surround._tile - surround._tile
        width: surround.width + 2 * surround._tile
        height: surround.height + 2 * surround._tile
        source: visible ? Stage.art("backgrounds/surround") : ""
        sourceSize: Qt.size(surround._tile, surround._tile)
        fillMode: Image.Tile
        smooth: true
    }

    readonly property real _edge: Math.max(1, 4 * _scale)
    readonly property real _shade: 90 * _scale

    SurroundShadow { visible: surround._beside; x: surround._shown.x - width; width: surround._shade; height: surround.height }
    SurroundShadow {
        visible: surround._beside
        x: surround._shown.x + surround._shown.width
        width: surround._shade
        height: surround.height
        towardsCanvas: false
    }
    SurroundEdge { visible: surround._beside; x: surround._shown.x - width; width: surround._edge; height: surround.height }
    SurroundEdge { visible: surround._beside; x: surround._shown.x + surround._shown.width; width: surround._edge; height: surround.height }

    SurroundShadow { visible: surround._above; y: surround._shown.y - height; width: surround.width; height: surround._shade; horizontal: false }
    SurroundShadow {
        visible: surround._above
        y: surround._shown.y + surround._shown.height
        width: surround.width
        height: surround._shade
        horizontal: false
        towardsCanvas: false
    }
    SurroundEdge { visible: surround._above; y: surround._shown.y - height; width: surround.width; height: surround._edge }
    SurroundEdge { visible: surround._above; y: surround._shown.y + surround._shown.height; width: surround.width; height: surround._edge }
}
