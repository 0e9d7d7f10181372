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

    // What the lid is dressed in: its outside, and the picture whose left half is its inside.
    Picture { id: door; visible: false; sprite: "board/walnut_door" }
    Picture { id: leftHalf; visible: false; sprite: "board/walnut" }

    // The lid, turned about the hinge and growing a little as it comes nearer.
    HingedLid {
        x: BoardGeometry.hinge
        width: BoardGeometry.hinge
        height: board.height
        angle: board.angle
        outside: door.sprite
        inside: leftHalf.sprite
        shade: 0.45
        radius: 30
    }

    Picture { id: whole; visible: board.openness >= 1; sprite: "board/walnut" }
}
