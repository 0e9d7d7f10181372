import QtQuick
import Dicehaven

// A board that opens like a book: closed at `openness` 0, with the lid on its right half, and flat at 1. Its halves are
// cut from whole board pictures.
Item {
    id: board

    property real openness: 0
    readonly property alias leftHalf: leftHalf
    readonly property alias rightHalf: rightHalf
    readonly property alias whole: whole
    readonly property alias door: door

    readonly property real angle: Math.PI * openness

    width: BoardGeometry.size.width
    height: BoardGeometry.size.height

    Item {
        x: BoardGeometry.hinge
        width: board.width - x
        height: board.height
        clip: true

        Picture { id: rightHalf; x: -BoardGeometry.hinge; sprite: "board/walnut" }
        Rectangle { width: BoardGeometry.hinge * Math.max(0, 1 - 1.6 * board.openness); height: board.height; color: "black"; opacity: 0.35 }
    }

    // The lid, turned about the hinge and growing a little as it comes nearer.
    Item {
        x: BoardGeometry.hinge
        y: board.height / 2
        transform: Matrix4x4 {
            matrix: Qt.matrix4x4(Math.cos(board.angle), 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -Math.sin(board.angle) / 5000, 0, 0, 1)
        }

        Item {
            y: -height / 2
            width: BoardGeometry.hinge
            height: board.height

            Picture { id: door; anchors.fill: parent; visible: board.openness < 0.5; sprite: "board/walnut_door"; fit: Picture.Stretch }
            Item {
                anchors.fill: parent
                visible: !door.visible
                clip: true

                Picture { id: leftHalf; x: BoardGeometry.hinge - width; mirror: true; sprite: "board/walnut" }
            }
            Rectangle { anchors.fill: parent; radius: 30; color: "black"; opacity: 0.45 * Math.sin(board.angle) }
        }
    }

    Picture { id: whole; visible: board.openness >= 1; sprite: "board/walnut" }
}
