import QtQuick
import Dicehaven

// A sticker. The same card moves between the shop, where it can be made a favourite, and the pickers.
ItemCard {
    id: card

    width: bare ? 228 : 300
    height: bare ? 228 : 372

    View { type: "EmojiView" }
    Toggle {
        id: favoriteToggle
        anchors { right: parent.right; top: parent.top; margins: -36 }
        width: Theme.touchSize
        height: width
        name: "favorite:" + card.name
        visible: card.owned && !card.bare
        handler: "OnToggleClicked"

        Picture { anchors.centerIn: parent; width: 64; height: width; sprite: "ui/disc"; color: favoriteToggle.isOn ? Theme.madder : Theme.line }
        Icon { anchors.centerIn: parent; size: 40; icon: "heart"; color: favoriteToggle.isOn ? Theme.cream : Theme.muted }
    }
}
