import QtQuick
import Dicehaven

// A point, a bar or a tray: the slots of its pile, its marks, and its two touch targets.
Item {
    id: place

    // The place that seat 1 sees here, and the one that the local player does.
    required property int drawnAs
    property int placeId: drawnAs

    // The slots in use, and the checkers in them.
    property int pileHeight: 0
    property int count: 0
    property bool lit: false
    // The slot that a checker moved here would take.
    property int landingSlot: 0
    property bool hovered: false

    readonly property rect area: BoardGeometry.area(drawnAs)
    readonly property bool isBar: BoardGeometry.isBar(drawnAs)
    readonly property bool isTray: BoardGeometry.isTray(drawnAs)
    readonly property bool atTop: BoardGeometry.isAtTop(drawnAs)
    // Piles grow from the rim, but on the bar from the middle.
    readonly property bool growsDown: atTop !== isBar
    readonly property real thickness: isTray ? BoardGeometry.borneOffThickness : BoardGeometry.checker
    // A pile that would be longer than this closes up.
    readonly property real longestPile: isTray ? 15 * thickness : isBar ? 4 * thickness : 5 * thickness
    // The gap between slots. A binding woken to the same value would start the animation of `pitch` all the same, so
    // it goes through a property that changes only when its value does.
    readonly property real closedPitch: Math.min(thickness, (longestPile - thickness) / Math.max(1, pileHeight - 1))
    property real pitch: closedPitch

    function slotY(slot) {
        const fromBase = BoardGeometry.edge + thickness / 2 + Math.min(slot * pitch, longestPile - thickness)
        return growsDown ? fromBase : height - fromBase
    }
    // The first slot and the top one, worked out once for the counter and the touch target. The top is `slotY` written
    // out, which a move wakes on both of its piles.
    readonly property real baseY: slotY(0)
    readonly property real topY: {
        const fromBase = BoardGeometry.edge + thickness / 2
            + Math.min((pileHeight - 1) * pitch, longestPile - thickness)
        return growsDown ? fromBase : height - fromBase
    }

    x: area.x
    y: area.y
    width: area.width
    height: area.height

    Behavior on pitch { NumberAnimation { duration: 240; easing.type: Easing.InOutQuad } }

    View { type: "PointerView" }

    Item {
        anchors.fill: parent
        opacity: place.lit ? (place.hovered ? 1 : 0.8) : place.hovered ? 0.2 : 0
        visible: opacity > 0 && !place.isBar

        Behavior on opacity { NumberAnimation { duration: 140 } }

        Picture {
            visible: !place.isTray
            y: place.atTop ? BoardGeometry.edge : place.height - BoardGeometry.edge - height
            rotation: place.atTop ? 0 : 180
            sprite: "board/beam"
        }
        Picture { visible: place.isTray; x: (place.width - width) / 2; y: place.atTop ? 50 : 80; sprite: "board/tray_glow" }
    }

    // Written out rather than repeated: a row that a repeater makes while the scene is being made costs Qt's loader a
    // pass over every object that the scene has made before it, and the board has 28 places.
    Item {
        id: pile

        Item { x: place.width / 2; y: place.slotY(0) }
        Item { x: place.width / 2; y: place.slotY(1) }
        Item { x: place.width / 2; y: place.slotY(2) }
        Item { x: place.width / 2; y: place.slotY(3) }
        Item { x: place.width / 2; y: place.slotY(4) }
        Item { x: place.width / 2; y: place.slotY(5) }
        Item { x: place.width / 2; y: place.slotY(6) }
        Item { x: place.width / 2; y: place.slotY(7) }
        Item { x: place.width / 2; y: place.slotY(8) }
        Item { x: place.width / 2; y: place.slotY(9) }
        Item { x: place.width / 2; y: place.slotY(10) }
        Item { x: place.width / 2; y: place.slotY(11) }
        Item { x: place.width / 2; y: place.slotY(12) }
        Item { x: place.width / 2; y: place.slotY(13) }
        Item { x: place.width / 2; y: place.slotY(14) }
    }

    Picture {
        visible: place.lit
        x: (place.width - width) / 2
        y: (place.isTray ? place.slotY(place.landingSlot) + (place.atTop ? 46 : -46) : place.slotY(place.landingSlot)) - height / 2
        sprite: "board/target"
        scale: place.hovered ? 1.12 : 0.94
    }

    // A closed-up pile is hard to count.
    Picture {
        visible: !place.isTray && place.count * place.thickness > place.longestPile && !place.lit
        x: (place.width - width) / 2
        // Only where it is seen, so that a pile that has not closed up moves nothing here.
        y: visible ? place.topY - height / 2 : 0
        width: 66
        height: width
        sprite: "board/counter"

        // Laid out only where it is seen: a text costs even where it is hidden.
        Figure { anchors.fill: parent; words: parent.visible ? place.count : ""; size: 36; bold: true }
    }

    Picture {
        id: dangerBadge
        visible: false
        x: (place.width - width) / 2
        y: place.slotY(0) + (place.atTop ? 88 : -88) - height / 2
        width: 108
        height: 54
        sprite: "board/badge"
        // Faded in by its view.
        opacity: 0

        Figure { id: dangerText; anchors.fill: parent; size: 34; bold: true }
    }

    Button {
        id: pointButton
        anchors.fill: parent
        // A destination takes the tap even where checkers stand on it.
        z: place.lit ? 1 : 0
        name: "point:" + place.placeId
        silent: true
    }
    // A touch anywhere on the pile means its top checker, also while that is still flying here.
    Button {
        id: pileButton
        visible: place.count > 0 && !place.isTray
        // A pile that grows down keeps its first slot at the top.
        y: (place.growsDown ? place.baseY : place.topY) - place.thickness / 2
        width: place.width
        height: Math.abs(place.topY - place.baseY) + place.thickness
        name: "checker:" + place.placeId
        draggable: true
        silent: true
    }

    TextElement { id: debugText; visible: false; anchors.centerIn: parent; color: "magenta"; font.pixelSize: 20 }
}
