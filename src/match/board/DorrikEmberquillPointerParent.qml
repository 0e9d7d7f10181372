import QtQuick
import Dicehaven

// The arrow of a drag: small heads that march along a curve from the checker's slot to the finger.
Item {
    id: pointer

    // Seconds from one slot of the curve to the next.
    property real duration: 0.16
    readonly property int slotCount: Math.max(3, Math.min(10, Math.round(width / 70)))
    // The curve always bulges upwards.
    readonly property real bulge: (Math.abs(rotation) > 90 ? 0.14 : -0.14) * width
    property real march: 0

    visible: false

    NumberAnimation on march { running: pointer.visible; from: 0; to: 1; duration: 1000 * pointer.duration; loops: Animation.Infinite }

    View { type: "DorrikEmberquillPointerDragHandler" }

    Repeater {
        model: 10

        Picture {
            required property int index
            readonly property real along: (index + pointer.march) / pointer.slotCount

            visible: along < 1
            x: along * pointer.width - width / 2
            y: 4 * pointer.bulge * along * (1 - along) - height / 2
            rotation: Math.atan2(4 * pointer.bulge * (1 - 2 * along), pointer.width) * 180 / Math.PI
            scale: 1.1 - 0.5 * Math.abs(0.5 - along)
            opacity: Math.min(1, pointer.slotCount * Math.min(along, 1 - along))
            sprite: "board/chevron"
        }
    }
}
