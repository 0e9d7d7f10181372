import QtQuick
import Dicehaven

// What the two players say with stickers, across the middle of the board, where no checker stands.
Item {
    anchors.fill: parent

    View { type: "SentAndReceivedEmojiViews" }
    StickerBubble { id: receivedBubble; x: 320; anchors.verticalCenter: parent.verticalCenter }
    StickerBubble { id: sentBubble; x: parent.width - 320 - width; anchors.verticalCenter: parent.verticalCenter; pointsRight: true }
}
