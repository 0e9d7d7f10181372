import QtQuick
import Dicehaven
import Dicehaven.Texts

// The chat with one friend: the friend's name and presence, the last lines, and a field to write in. A line from
// someone who is not a friend waits in a strip at the top, with the choice to befriend the sender.
Item {
    id: chat

    anchors.fill: parent

    View {
        type: "ChatFrameView"
        property Item panel: dialog
        property Item friendHeaderNameText: friendName
        property Item friendHeaderAvatarImage: avatar
        property Item friendHeaderOnlineImage: onlineMark
        property Item noneFriendNotice: notice
        property Item noneFriendNameText: stranger
        property Item input: field
    }
    View {
        type: "InstantiateService"
        property Component sentBubble: FriendChatBubble { sent: true }
        property Component receivedBubble: FriendChatBubble { sent: false }
        property Item chatParent: lines.container
        property Item chatList: lines
    }

    Dialog {
        id: dialog

        name: "friendChat"
        showOn: ["Open_FriendsChatPanel"]
        hideOn: ["Close_FriendsChat", "Start_Game"]
        width: 1600
        height: 1240

        Row {
            id: header
            anchors { left: dialog.body.left; right: dialog.body.right; top: dialog.body.top }
            height: 140
            spacing: 36
            LayoutMirroring.enabled: Language.rightToLeft
            LayoutMirroring.childrenInherit: true

            AvatarFrame { id: avatar; width: 140 }
            NameLabel {
                id: friendName
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - avatar.width - onlineMark.width - 2 * header.spacing
                size: Theme.headingSize
                leading: true
            }
            Picture { id: onlineMark; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; sprite: "ui/disc"; color: "red" }
        }

        Card {
            id: notice
            anchors { left: dialog.body.left; right: dialog.body.right; top: header.bottom; topMargin: 20 }
            height: 150
            tone: "lit"
            z: 1

            Row {
                anchors { fill: parent; leftMargin: 40; rightMargin: 24 }
                spacing: 24
                LayoutMirroring.enabled: Language.rightToLeft
                LayoutMirroring.childrenInherit: true

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - accept.width - decline.width - 2 * parent.spacing

                    // Aligned by the language, as the name below it is, which the row's mirroring must not turn round again.
                    Label { width: parent.width; leading: true; size: Theme.captionSize; color: Theme.muted; words: ChatTexts.lineFromStranger; LayoutMirroring.enabled: false }
                    NameLabel { id: stranger; width: parent.width; leading: true; color: Theme.brass }
                }
                ActionButton {
                    id: accept
                    anchors.verticalCenter: parent.verticalCenter
                    name: "friendChat:befriend"
                    icon: "add_friend"
                    words: ChatTexts.befriend
                    handler: "OnNoneFriendMessagePanelAcceptClickedAction"
                }
                RoundButton {
                    id: decline
                    anchors.verticalCenter: parent.verticalCenter
                    name: "friendChat:dismiss"
                    icon: "close"
                    tone: "night"
                    handler: "OnNoneFriendMessagePanelDeclinedClickedAction"
                }
            }
        }

        ScrollColumn {
            id: lines
            name: "friendChat:lines"
            anchors { left: dialog.body.left; right: dialog.body.right; top: notice.visible ? notice.bottom : header.bottom; topMargin: 20; bottom: writing.top; bottomMargin: 24 }
            spacing: 20
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
            // The newest line stays in sight when the stranger's strip takes room.
            onHeightChanged: contentY = Math.max(0, contentHeight - height)
        }

        StatusNote { anchors.centerIn: lines; status: "empty"; visible: lines.container.children.length === 0; emptyIcon: "chat"; emptyWords: ChatTexts.noLines }

        Row {
            id: writing
            anchors { left: dialog.body.left; right: dialog.body.right; bottom: dialog.body.bottom }
            height: Theme.touchSize
            spacing: 24
            LayoutMirroring.enabled: Language.rightToLeft

            TextField {
                id: field
                width: writing.width - send.width - writing.spacing
                name: "friendChat:text"
                hint: ChatTexts.writeHint
                maximumLength: 200
                onAccepted: sending.send()
            }
            RoundButton { id: send; name: "friendChat:send"; icon: "send"; tone: "brass"; handler: "OnChatSendMessageClicked" }
        }

        Handler { id: sending; name: "OnChatSendMessageClicked" }
    }
}
