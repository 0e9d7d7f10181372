import QtQuick
import Dicehaven
import Dicehaven.Texts

// The stickers a player can send in a match, in three rows.
Dialog {
    id: picker

    readonly property Item grid: stickers

    name: "stickers"
    title: CollectionTexts.stickers
    showOn: ["Open_Stickers"]
    hideOn: ["Close_Stickers", "Open_ScoreScreen"]
    width: Math.max(1000, Math.min(1900, stickers.width + 184))
    height: 1000

    Flickable {
        id: list
        anchors.fill: picker.body
        contentWidth: stickers.width + 40
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Grid { id: stickers; x: Math.max(20, (list.width - width) / 2); y: 8; rows: 3; flow: Grid.TopToBottom; spacing: 12 }
    }
}
