import QtQuick
import Dicehaven
import Dicehaven.Texts

// A player who asks to be a friend, with the two answers.
Card {
    id: row

    required property int index

    function lead(x, width) { return Language.fromStart(x, width, row.width) }

    width: parent ? parent.width : 0
    height: 176
    tone: "night"

    View {
        type: "FriendRequestView"
        property Item loadinGameObject: loading
    }

    AvatarFrame { id: avatar; x: row.lead(28, width); anchors.verticalCenter: parent.verticalCenter; width: 132 }
    NameLabel { id: nameText; x: row.lead(196, width); y: 24; width: row.width - 196 - answers.width - 48; leading: true }
    Label { x: row.lead(196, width); y: 94; width: nameText.width; leading: true; size: Theme.captionSize; color: Theme.muted; words: FriendsTexts.wantsToBeFriends }
    Spinner { id: loading; anchors.centerIn: answers; visible: false }

    Row {
        id: answers
        x: row.lead(row.width - width - 24, width)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        opacity: loading.visible ? 0.3 : 1

        ActionButton { width: 300; name: "request" + row.index + ":decline"; tone: "night"; words: FriendsTexts.decline; handler: "OnDeclineClicked"; interactable: !loading.visible }
        ActionButton { width: 300; name: "request" + row.index + ":accept"; icon: "check"; words: FriendsTexts.accept; handler: "OnAcceptClicked"; interactable: !loading.visible }
    }
}
