import QtQuick
import Dicehaven

// The shop's first tab: tickets for coins, and packs of common vouchers for tickets. The corner beside the cards, where
// a line ends, is the bundle button's: the cards make way while anything is shown there.
Flickable {
    id: panel

    property int tab
    readonly property alias bundleCorner: bundleCorner
    readonly property bool bundleShown: bundleCorner.visibleChildren.length > 0

    anchors.fill: parent
    visible: false
    interactive: false

    View {
        type: "ShopCardShelf"
        property string shelf: "currencies"
        property Item grid: grid
        property Component card: ShopCard {}
    }

    Card {
        anchors { fill: parent; topMargin: 24; bottomMargin: 24 }
        tone: "well"
    }
    Item {
        id: cards
        x: Language.rightToLeft ? panel.width - width : 0
        width: panel.bundleShown ? panel.width - bundleCorner.width : panel.width
        height: panel.height

        // From the top of the well and a little smaller than the other shelves' cards, so that the help of a currency,
        // which may take three lines at the shop's foot, stands clear of the second row.
        Grid {
            id: grid
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
            scale: 0.92
            transformOrigin: Item.Top
            columns: 3
            spacing: Theme.gap
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        }
    }
    Item {
        id: bundleCorner
        x: Language.rightToLeft ? 0 : panel.width - width
        y: 24
        width: 520
        height: panel.height - 48

        BundleButton { anchors.centerIn: parent }
    }
}
