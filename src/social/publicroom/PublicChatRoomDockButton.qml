import QtQuick
import Dicehaven
import Dicehaven.Texts

// The menu's way into the public chat room, with the count of messages that came while it was closed.
DockButton {
    name: "chatroom"
    icon: "chat"
    words: PublicChatTexts.chat
    handler: "OnChatRoomClicked"

    View { type: "PublicChatRoomButton"; property Item unreadCount: unreadBadge.label }
    Badge {
        id: unreadBadge
        x: Language.rightToLeft ? parent.width / 2 - 26 - width : parent.width / 2 + 26
        y: 4
        scale: 0
    }
    Spinner { id: loading; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 100; visible: false }
}
