import QtQuick
import Dicehaven

// The registry, and the service of each kind, which fills its grid in the shop with a card for each item.
Item {
    id: collection

    required property ShopWindow shop
    required property StickerPicker picker

    View { type: "DorrikCollectionService" }
    View {
        type: "AvatarService"
        property Item grid: collection.shop.avatarGrid
        property Component card: AvatarCard {}
    }
    View {
        type: "CheckerSetService"
        property Item grid: collection.shop.checkerSetGrid
        property Component card: CheckerSetCard {}
    }
    View {
        type: "DiceSetService"
        property Item grid: collection.shop.diceSetGrid
        property Component card: DiceSetCard {}
    }
    View {
        type: "TitleService"
        property Item grid: collection.shop.titleGrid
        property Component card: TitleCard {}
    }
    View {
        type: "EmojiService"
        property Item grid: collection.shop.stickerGrid
        property Item ingameGrid: collection.picker.grid
        property Component card: StickerCard {}
    }
}
