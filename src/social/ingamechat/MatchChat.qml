import QtQuick
import Dicehaven
import Dicehaven.Texts

// The chat of a match on its screen: the button that opens the panel, the bubbles beside the players' cards, the
// rival's marks and the short notices of mutes. The places are MatchLayout's.
Item {
    id: chat

    // The friend request's own button, which stands with the chat's.
    readonly property alias friendRequestButton: friendRequest

    anchors.fill: parent

    View {
        type: "ChatService"
        property Component sentLine: sent
        property Component receivedLine: received
        property Item lines: panel.lines
        property Item lineList: panel.lineList
        property Item input: panel.input
        property Item tabs: panel.tabs
        property list<Item> panels: [panel.chatTab, panel.settingsTab]
        property Item ownBubble: ownBubble
        property Item ownBubbleText: ownBubble.text
        property Item opponentBubble: rivalBubble
        property Item opponentBubbleText: rivalBubble.text
        property real bubbleBaseWidth: 160
        property real bubbleWidthPerCharacter: 24
        property real bubbleMaxWidth: 720
    }
    Component { id: sent; IngameChatLine { mine: true } }
    Component { id: received; IngameChatLine {} }

    View {
        type: "IngameChatMuteView"
        property list<Item> muteGroups: [rivalMarks]
        property Item chatPanelButton: chatButton
        property list<Item> myChatMute: [panel.muteButton]
        property list<Item> myChatUnMute: [panel.unmuteButton]
        property list<Item> opChatMute: [panel.opponentMuted, rivalMuted]
        property list<Item> opChatUnMute: [panel.opponentOpen]
        property Item mutePanelSelf: youMuted
        property Item unMutePanelSelf: youUnmuted
        property Item mutePanelOp: rivalMutedNote
        property Item unMutePanelOp: rivalUnmutedNote
    }
    View {
        type: "ChatForceMuteView"
        property list<Item> ownList: [panel.barredCover]
        property list<Item> opponentList: [panel.opponentBarred, rivalBarred]
        property Item reasonText: panel.reasonText
        property Item expirationText: panel.daysText
        property Item selfExplanation: panel.selfExplanation
        property Item opponentExplanation: rivalBarredWhy
    }

    // Above the stickers and the gift.
    MatchArea {
        place: MatchLayout.socialButtons

        RoundButton {
            id: chatButton
            x: 30
            name: "match:chat"
            icon: "chat"
            event: "Open_IngameChat"

            View { type: "IngameChatNotificationView"; property Item notifObject: unread; property Item notifText: unread.label }
            Badge { id: unread; anchors { right: parent.right; top: parent.top; margins: -8 } words: "1" }
        }
        RoundButton { id: friendRequest; x: 190; name: "match:friendRequest"; icon: "add_friend"; handler: "OnSendIngameFriendRequestClickedAction" }
    }

    // On the rival's card: what the rival's side has said of its chat.
    MatchArea {
        id: rivalMarks
        place: MatchLayout.rivalCard

        // Pinned to the card's top corner, in the narrow room that the menu's buttons, the portrait and the board
        // leave there: a mark below it would cover the portrait. A bar says more than a mute, and takes its place.
        Item {
            anchors { right: parent.right; rightMargin: -16 }
            y: -28
            width: Theme.touchSize
            height: width

            Card {
                id: rivalMuted
                anchors { right: parent.right; top: parent.top }
                width: 96
                height: width
                tone: "night"
                opacity: rivalBarred.visible ? 0 : 1
                visible: false

                Icon { anchors.centerIn: parent; icon: "chat_off"; size: 64; color: Theme.muted }
            }
            RoundButton {
                id: rivalBarred
                name: "match:rivalBarred"
                icon: "ban"
                tone: "madder"
                visible: false
                handler: "OnOpponentForcedMuteExplainedClicked"
            }
        }
        ChatExplanation { id: rivalBarredWhy; x: parent.width + 30; y: 120; words: IngameChatTexts.opponentBarredWhy }
    }

    ChatBubble { id: rivalBubble; x: MatchLayout.board.x + 40; y: MatchLayout.rivalCard.y + 40 }
    ChatBubble { id: ownBubble; x: MatchLayout.board.x + MatchLayout.board.width - width - 40; y: MatchLayout.ownCard.y + 40; pointsRight: true }

    // The notices of mutes, over the top of the board.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: MatchLayout.board.y + 60
        spacing: 16

        Pill { id: youMuted; width: 760; tone: "night"; sprite: "icons/chat_off"; words: IngameChatTexts.youMuted }
        Pill { id: youUnmuted; width: 760; tone: "night"; sprite: "icons/chat"; words: IngameChatTexts.youUnmuted }
        Pill { id: rivalMutedNote; width: 760; tone: "night"; sprite: "icons/chat_off"; words: IngameChatTexts.opponentMuted }
        Pill { id: rivalUnmutedNote; width: 760; tone: "night"; sprite: "icons/chat"; words: IngameChatTexts.rivalUnmuted }
    }

    IngameChatPanel { id: panel }
}
