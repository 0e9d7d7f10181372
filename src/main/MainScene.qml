import QtQuick
import Dicehaven

// Everything after the loading screen, in layers from back to front.
Item {
    // What has no look.
    Item {
        id: services

        AppServices {}
        ShopServices {}
        CollectionServices { shop: shopWindow; picker: stickerPicker }
    }

    Item {
        id: match
        anchors.fill: parent
    }

    Item {
        id: pages
        anchors.fill: parent

        ShopWindow { id: shopWindow }
    }

    Item {
        id: popUps
        anchors.fill: parent

        BoardSkinPanel {}
        StickerPicker { id: stickerPicker }
        UnlockWindow {}
    }

    // Flying coins, messages and the busy cover.
    Item {
        id: overlays
        anchors.fill: parent

        GlobalWindows {}
    }
}
