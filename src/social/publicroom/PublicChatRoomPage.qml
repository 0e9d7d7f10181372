import QtQuick
import Dicehaven
import Dicehaven.Texts

// The public chat room: the messages, the line to write in with stickers and the own id, and beside them the house's
// notice and the most generous givers.
Page {
    id: page

    required property PublicChatRoomProfileCard card
    // Where the operator's word to the room shows, below the house's notice.
    readonly property Item publicNotice: publicNotice

    name: "chatroom"
    title: PublicChatTexts.title
    showOn: ["Open_PublicChatRoom"]
    hideOn: ["Close_PublicChatRoom"]
    enterHooks: [Handler { name: "SetMyPage"; argument: 1009 }]

    View { type: "PublicChatPanelMonoHandler" }
    View {
        type: "PublicChatRoomView"
        property Item serverMessage: notice
        property list<Item> giverNames: [giver0.nameText, giver1.nameText, giver2.nameText, giver3.nameText, giver4.nameText]
        property list<Item> giverScores: [giver0.scoreText, giver1.scoreText, giver2.scoreText, giver3.scoreText, giver4.scoreText]
        property Item cardId: page.card.idText
        property Item cardName: page.card.nameText
        property Item cardWins: page.card.winsText
        property Item cardTitle: page.card.titleText
        property Item cardGammons: page.card.gammonsText
        property Item cardBackgammons: page.card.backgammonsText
        property Item card: page.card
        property Item cardAvatar: page.card.avatar
        property Item cardWhiteChecker: page.card.whiteChecker
        property Item cardBlackChecker: page.card.blackChecker
        property Item moderatorControls: page.card.moderatorControls
        property Item playerPageButton: page.card.playerPageButton
        property Item giftNoticeButton: page.card.giftNoticeButton
        property Item addFriendButton: page.card.addFriendButton
    }
    View {
        type: "PublicChatRoomService"
        property Item inputField: input
        property Item idSendButton: idButton
        property Item elements: messages.container
        property Component element: PublicChatElement {}
        property Item stickerPanel: stickers
        property Item stickerGrid: stickerGrid
        property Item menuLoading: menuLoading
        // Ten of the element's spaces: the avatar and the gap after it.
        property int avatarSpaces: 8
        property color plus1Color: Theme.turquoise
        property color plus3Color: "#4FD1C5"
        property color giftColor: "#F2A7C3"
        property color gift10Color: "#E76FA1"
        property color gift50Color: "#C8458B"
        property color specialColor: "#B69CFF"
        property color moderatorColor: Theme.madder
        property color championColor: Theme.brass
    }

    LayoutMirroring.enabled: Language.rightToLeft
    LayoutMirroring.childrenInherit: true

    // While the chat asks for its channels, in the corner that the back button leaves free.
    Spinner { id: menuLoading; x: Language.fromStart(page.width - Theme.margin - width, width, page.width); y: 40; width: 100; visible: false }

    Card {
        id: list
        anchors { left: page.body.left; top: page.body.top; bottom: writing.top; bottomMargin: Theme.gap; right: side.left; rightMargin: Theme.gap }
        tone: "well"

        Flickable {
            id: messages

            readonly property Item container: column
            // Follows the newest message unless the player has scrolled back to older ones.
            property bool followsNewest: true

            anchors { fill: parent; margins: 24 }
            contentHeight: column.height
            flickableDirection: Flickable.VerticalFlick
            clip: true
            onMovementEnded: followsNewest = contentY >= contentHeight - height - height * 0.1
            onContentHeightChanged: if (followsNewest) contentY = Math.max(0, contentHeight - height)

            Column { id: column; width: messages.width; spacing: 12 }
        }
        StatusNote { status: "empty"; visible: column.children.length === 0; emptyIcon: "chat"; emptyWords: PublicChatTexts.empty }
    }

    Card {
        id: side
        anchors { right: page.body.right; top: page.body.top; bottom: writing.top; bottomMargin: Theme.gap }
        width: 620
        tone: "night"

        Paragraph { id: notice; anchors { left: parent.left; right: parent.right; top: parent.top; margins: 32 } size: Theme.captionSize; color: Theme.brass }
        // A long one shrinks to keep clear of the givers.
        Paragraph {
            id: publicNotice
            anchors { left: parent.left; right: parent.right; top: notice.bottom; bottom: givers.top; margins: 32 }
            verticalAlignment: Text.AlignTop
            size: Theme.captionSize
        }
        Column {
            id: givers
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32 }
            spacing: 8

            Heading { width: parent.width; words: PublicChatTexts.givers }
            Caption { width: parent.width; words: PublicChatTexts.noGivers; visible: !giver0.visible }
            GiverRow { id: giver0 }
            GiverRow { id: giver1 }
            GiverRow { id: giver2 }
            GiverRow { id: giver3 }
            GiverRow { id: giver4 }
        }
    }

    Row {
        id: writing
        anchors { left: page.body.left; right: page.body.right; bottom: page.body.bottom }
        height: Theme.touchSize
        spacing: Theme.gap

        RoundButton { name: "chatroom:stickers"; icon: "sticker"; handler: "OnEmojiPanelClicked" }
        TextField {
            id: input
            width: writing.width - 3 * Theme.touchSize - idButton.width - 4 * Theme.gap
            name: "chatroom:input"
            hint: PublicChatTexts.hint
        }
        RoundButton { name: "chatroom:send"; icon: "send"; handler: "SendMessage" }
        ActionButton { id: idButton; name: "chatroom:myId"; tone: "night"; icon: "profile"; words: PublicChatTexts.myId; handler: "SendMyId" }
    }

    Card {
        id: stickers
        anchors { left: list.left; right: list.right; bottom: list.bottom; margins: 24 }
        height: 420
        tone: "lit"
        visible: false

        Flickable {
            id: stickerList
            anchors { fill: parent; margins: 20 }
            contentWidth: stickerGrid.width
            flickableDirection: Flickable.HorizontalFlick
            clip: true

            Grid { id: stickerGrid; rows: 2; flow: Grid.TopToBottom; spacing: 12 }
        }
    }
}
