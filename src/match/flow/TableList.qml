import QtQuick
import Dicehaven

// The lobby's tables. They all fit on one page, whose row scrolls.
Item {
    id: lobby

    required property Panel whatIsTurbo

    anchors.fill: parent

    View {
        type: "BoardDataConfigService"
        property list<Item> pageAnchors: [lobby]
    }

    Picture { id: sharedShine; anchors.centerIn: parent; width: 1500; height: 1200; fit: Picture.Stretch; sprite: "ui/glow"; color: "#30E3B659" }
    Item {
        id: pages
        width: lobby.width
        height: lobby.height

        // The first table stands where a line begins, and the row runs on from it.
        SnapList {
            id: list
            name: "tables"
            anchors.fill: parent
            panelWidth: 650
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        }
    }
    Component { id: card; TableCard { row: list } }
}
