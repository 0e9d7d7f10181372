import QtQuick
import Dicehaven

// One friend: who they are and what they are doing, and what can be done with them.
Card {
    id: row

    // Names its buttons for the driver.
    required property int index

    function lead(x, width) { return Language.fromStart(x, width, row.width) }

    width: parent ? parent.width : 0
    height: 176
    tone: selectedMark.visible ? "lit" : "night"

    View {
        type: "FriendView"
        property Item chatMessageNotifIcon: unread
        property Item selectedForChatGameObject: selectedMark
        property Item avatarImage: avatar
        property Item invButton: invite
        property Item giftButton: gift
    }

    Item { id: selectedMark; visible: false }
    PressButton {
        id: portrait
        x: row.lead(28, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 132
        height: 132
        name: "friend" + row.index + ":card"
        handler: "OnShowMyProfileClicked"

        AvatarFrame { id: avatar; anchors.fill: parent }
        Picture { id: onlineSign; x: Language.fromStart(100, width, portrait.width); y: 100; width: 36; height: 36; sprite: "ui/disc"; color: Theme.good }
        Picture { id: offlineSign; x: Language.fromStart(100, width, portrait.width); y: 100; width: 36; height: 36; sprite: "ui/disc"; color: Theme.bad }
    }
    NameLabel { id: nameText; x: row.lead(196, width); y: 24; width: row.width - 196 - actions.width - 48; leading: true }
    Label { id: statusText; x: row.lead(196, width); y: 94; width: nameText.width; leading: true; size: Theme.captionSize }

    Row {
        id: actions
        x: row.lead(row.width - width - 24, width)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        RoundButton {
            name: "friend" + row.index + ":chat"
            icon: "chat"
            tone: "turquoise"
            handler: "ClickMe"

            Badge { id: unread; x: Language.rightToLeft ? -8 : parent.width - width + 8; y: -8; visible: false }
        }
        RoundButton { id: invite; name: "friend" + row.index + ":invite"; icon: "play"; tone: "night"; handler: "SendGameInvitationToMe" }
        RoundButton { id: gift; name: "friend" + row.index + ":gift"; icon: "gift"; tone: "night"; handler: "SendPlusGiftToMe" }
        RoundButton { name: "friend" + row.index + ":remove"; icon: "remove_friend"; tone: "night"; handler: "RemoveMe" }
    }
}
