import QtQuick
import Dicehaven
import Dicehaven.Texts

// The skins the player owns for one table, each with its lid.
Dialog {
    id: panel

    name: "skins"
    title: CollectionTexts.skins
    width: Math.min(2360, grid.width + 192)
    height: 760

    View {
        type: "BoardSkinsService"
        property Component tile: Tile {
            property alias lid: lidPicture.sprite
            property alias board: boardPicture.sprite

            width: 700
            height: 420

            Picture { id: lidPicture; x: 36; y: 46; width: 182; height: 328 }
            Picture { id: boardPicture; x: 236; y: 46; width: 428; height: 328 }
        }
    }

    Flickable {
        anchors.fill: panel.body
        contentWidth: grid.width + 48
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        // Beginning on the right in Persian and Arabic, as every row of cards does.
        Row { id: grid; x: 24; y: 34; spacing: Theme.gap; LayoutMirroring.enabled: Language.rightToLeft }
    }
}
