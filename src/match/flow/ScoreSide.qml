import QtQuick
import Dicehaven

// One side of the score screen: a card that holds its player's face, crowned and haloed when it won.
Item {
    readonly property alias seat: seat
    readonly property alias halo: halo
    readonly property real seatScale: seat.scale
    // The width of the card, less its margins, in the seat's own units.
    readonly property real room: (width - 2 * Theme.gap) / seat.scale

    y: 360
    width: 560
    height: 700

    Halo { id: halo; anchors.centerIn: parent; anchors.verticalCenterOffset: -110; width: 1100; visible: false }
    Card { anchors.fill: parent; tone: halo.visible ? "lit" : "night" }
    Item { id: seat; x: 110; y: 10; width: 340; height: 430; scale: 1.45; transformOrigin: Item.Top }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -84; width: 150; height: 150; sprite: "icons/crown"; color: Theme.brass; visible: halo.visible }
}
