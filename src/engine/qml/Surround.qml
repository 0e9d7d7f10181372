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

    component Edge: Rectangle {
        color: "#E3B659"
        opacity: 0.45
    }
    component Shadow: Rectangle {
        property bool horizontal: true
        property bool towardsCanvas: true

        gradient: Gradient {
            orientation: horizontal ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, towardsCanvas ? 0 : 0.55) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, towardsCanvas ? 0.55 : 0) }
        }
    }

    anchors.fill: parent

    // Its tiles line up with the canvas's, so the wall seems to run on behind it. A window of the canvas's shape does
    // not draw it at all.
    Image {
        visible: surround._beside || surround._above
        x: surround._shown.x % surround._tile - surround._tile
        y: surround._shown.y % surround._tile - surround._tile
        width: surround.width + 2 * surround._tile
        height: surround.height + 2 * surround._tile
        source: Stage.art("backgrounds/surround")
        sourceSize: Qt.size(surround._tile, surround._tile)
        fillMode: Image.Tile
        smooth: true
    }

    readonly property real _edge: Math.max(1, 4 * _scale)
    readonly property real _shade: 90 * _scale

    Shadow { visible: surround._beside; x: surround._shown.x - width; width: surround._shade; height: surround.height }
    Shadow {
        visible: surround._beside
        x: surround._shown.x + surround._shown.width
        width: surround._shade
        height: surround.height
        towardsCanvas: false
    }
    Edge { visible: surround._beside; x: surround._shown.x - width; width: surround._edge; height: surround.height }
    Edge { visible: surround._beside; x: surround._shown.x + surround._shown.width; width: surround._edge; height: surround.height }

    Shadow { visible: surround._above; y: surround._shown.y - height; width: surround.width; height: surround._shade; horizontal: false }
    Shadow {
        visible: surround._above
        y: surround._shown.y + surround._shown.height
        width: surround.width
        height: surround._shade
        horizontal: false
        towardsCanvas: false
    }
    Edge { visible: surround._above; y: surround._shown.y - height; width: surround.width; height: surround._edge }
    Edge { visible: surround._above; y: surround._shown.y + surround._shown.height; width: surround.width; height: surround._edge }
}
