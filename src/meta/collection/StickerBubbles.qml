import QtQuick
import Dicehaven

// What the two players say with stickers, across the middle of the board, where checkers seldom stand.
Item {
    anchors.fill: parent

    View { type: "SentAndReceivedEmojiViews" }
    StickerBubble { id: receivedBubble; x: 330; anchors.verticalCenter: parent.verticalCenter }
    StickerBubble { id: sentBubble; x: parent.width - 330 - width; anchors.verticalCenter: parent.verticalCenter; pointsRight: true }
}
