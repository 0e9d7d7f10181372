import QtQuick
import Dicehaven

// The shop's first tab: tickets for coins and packs of vouchers for tickets, and the bundle button beside their cards.
Flickable {
    id: panel

    property int tab
    // Where the cards stand.
    readonly property alias cardGrid: cardGrid

    anchors.fill: parent
    visible: false
    interactive: false

    Item { id: cardGrid; anchors.fill: parent }
    // Beside the cards, where a line ends: the bundle button, hidden while no bundle is offered.
    Item {
        id: bundleCorner
        x: Language.rightToLeft ? 0 : panel.width - width
        width: 520
        height: panel.height

        BundleButton { anchors.centerIn: parent }
    }
}
