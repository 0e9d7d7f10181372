import QtQuick
import Dicehaven
import Dicehaven.Texts

// The card of a message's sender: looks, figures and league, a gift, a friend request and, once a gift to the sender has
// gone, its notice. A moderator also finds here the mutes of 1 to 30 days, the repeated rules and, where the settings
// name it, the account's page.
Dialog {
    id: card

    readonly property alias idText: playerId
    readonly property alias nameText: playerName
    readonly property alias winsText: wins.value
    readonly property alias titleText: playerTitle
    readonly property alias gammonsText: gammons.value
    readonly property alias backgammonsText: backgammons.value
    readonly property alias avatar: avatar
    readonly property alias whiteChecker: whiteChecker
    readonly property alias blackChecker: blackChecker
    readonly property alias moderatorControls: moderation
    readonly property alias playerPageButton: playerPage
    readonly property alias giftNoticeButton: giftNotice
    readonly property alias addFriendButton: addFriend

    // The sender's league, by its number; -1 for one that could not be read.
    property int league: -1

    name: "chatroomcard"
    title: PublicChatTexts.card
    showOn: ["Open_PublicChatRoomProfile"]
    hideOn: ["Close_PublicChatRoomProfile"]
    width: 1700
    // Short enough that an answer to a tap on it, which comes above the frame, leaves the title in sight.
    height: moderation.visible ? 1200 : 1000

    LayoutMirroring.enabled: Language.rightToLeft
    LayoutMirroring.childrenInherit: true

    AvatarFrame { id: avatar; anchors { left: card.body.left; top: card.body.top; leftMargin: 40 } width: 240 }
    Column {
        anchors { left: avatar.right; leftMargin: 48; right: checkers.left; rightMargin: 24; top: card.body.top }
        spacing: 8
        // Left, which the card's mirroring turns to the right in Persian and Arabic, whatever the script of the text.
        NameLabel { id: playerName; width: parent.width; size: Theme.headingSize; leading: true }
        Label { id: playerTitle; width: parent.width; horizontalAlignment: Text.AlignLeft; color: Theme.brass }
        Label { id: playerId; width: parent.width; horizontalAlignment: Text.AlignLeft; size: Theme.smallestSize; color: Theme.muted }
    }
    Row {
        id: checkers
        anchors { right: card.body.right; top: card.body.top; rightMargin: 40 }
        spacing: 16
        Picture { id: whiteChecker; width: 110; height: 110; fit: Picture.Contain }
        Picture { id: blackChecker; width: 110; height: 110; fit: Picture.Contain }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: avatar.bottom; topMargin: 40 }
        spacing: 24
        Stat { id: wins; width: 330; words: PublicChatTexts.wins }
        Stat { id: gammons; width: 330; words: PublicChatTexts.gammons }
        Stat { id: backgammons; width: 330; words: PublicChatTexts.backgammons }
        Stat { width: 330; words: PublicChatTexts.league; value.words: ProgressionTexts.leagues[card.league] ?? "" }
    }
    Column {
        id: moderation
        anchors { horizontalCenter: parent.horizontalCenter; top: avatar.bottom; topMargin: 205 }
        spacing: 16
        visible: false

        Caption { width: 1400; words: PublicChatTexts.muteFor }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            ActionButton { name: "chatroomcard:mute1"; width: 330; tone: "madder"; icon: "ban"; words: PublicChatTexts.ban1; handler: "BanPlayer"; argument: 1 }
            ActionButton { name: "chatroomcard:mute3"; width: 330; tone: "madder"; icon: "ban"; words: PublicChatTexts.ban3; handler: "BanPlayer"; argument: 3 }
            ActionButton { name: "chatroomcard:mute7"; width: 330; tone: "madder"; icon: "ban"; words: PublicChatTexts.ban7; handler: "BanPlayer"; argument: 7 }
            ActionButton { name: "chatroomcard:mute30"; width: 330; tone: "madder"; icon: "ban"; words: PublicChatTexts.ban30; handler: "BanPlayer"; argument: 30 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            ActionButton { name: "chatroomcard:rules"; width: 520; tone: "night"; icon: "bell"; words: PublicChatTexts.announce; handler: "RepeatChat" }
            RoundButton { id: playerPage; name: "chatroomcard:account"; icon: "share"; handler: "OpenPlayfabProfile" }
        }
    }
    DialogButtons {
        // Once a gift to this player has gone, the room may hear of it.
        ActionButton { id: giftNotice; name: "chatroomcard:giftNotice"; tone: "night"; icon: "gift"; words: PublicChatTexts.giftNotice; handler: "SendPublicGiftMessage"; visible: false }
        // Wider while it has only the gift beside it, so that the longer languages' words keep their size.
        ActionButton { id: addFriend; name: "chatroomcard:addFriend"; width: giftNotice.visible ? 480 : 620; tone: "night"; icon: "add_friend"; words: PublicChatTexts.addFriend; handler: "OnOpenedProfileAddFriendClicked" }
        ActionButton { name: "chatroomcard:gift"; icon: "gift"; words: PublicChatTexts.gift; handler: "OnOpenedProfileSendGiftClicked" }
    }
}
