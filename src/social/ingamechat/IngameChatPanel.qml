import QtQuick
import Dicehaven
import Dicehaven.Texts

// The chat of an online match, with a tab of the settings that concern it. The match's chat button opens it.
Dialog {
    id: panel

    readonly property alias tabs: tabs
    readonly property alias chatTab: chatTab
    readonly property alias settingsTab: settingsTab
    readonly property alias lines: lines.container
    readonly property alias lineList: lines
    readonly property alias input: input
    readonly property alias muteButton: muteButton
    readonly property alias unmuteButton: unmuteButton
    readonly property alias opponentOpen: opponentOpen
    readonly property alias opponentMuted: opponentMuted
    readonly property alias opponentBarred: opponentBarred
    readonly property alias barredCover: barredCover
    readonly property alias reasonText: reason
    readonly property alias daysText: days
    readonly property alias selfExplanation: selfExplanation

    name: "chat"
    title: IngameChatTexts.chat
    showOn: ["Open_IngameChat"]
    hideOn: ["Close_IngameChat", "Open_Stickers", "Open_ScoreScreen", "Open_MainMenu"]
    width: 1640
    height: 1260

    View { type: "IngameChatPanelMonoHandler"; property Item iptField: input; property Item fakeText: preview }
    View { type: "IngameChatSettingsView"; property Item ingameTextChatProhibittor: prohibitor }
    View {
        type: "IngameChatReportView"
        property Item reportButton: reportButton
        property Item reportedMark: reportedMark
        property Item loading: reportLoading
    }

    Tabs {
        id: tabs
        x: Language.fromStart(0, width, panel.body.width) + panel.body.x
        y: panel.body.y
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Tab { name: "chat:tab:chat"; index: 0; width: 340; words: IngameChatTexts.chat; handler: "ShowChatPanels" }
        Tab { name: "chat:tab:settings"; index: 1; width: 340; words: IngameChatTexts.settings; handler: "ShowChatPanels" }
    }
    // What the rival's side says of the chat, at the other end of the tabs' row.
    Column {
        x: panel.body.x + Language.fromStart(panel.body.width - width, width, panel.body.width)
        y: panel.body.y
        width: 760

        ChatStatusLine { id: opponentOpen; icon: "chat"; words: IngameChatTexts.opponentOpen }
        ChatStatusLine { id: opponentMuted; icon: "chat_off"; words: IngameChatTexts.opponentMuted; visible: false }
        ChatStatusLine { id: opponentBarred; icon: "ban"; words: IngameChatTexts.opponentBarred; visible: false }
    }

    Item {
        id: chatTab
        anchors { fill: panel.body; topMargin: 140 }

        Card {
            id: listCard
            anchors {
                left: parent.left; right: parent.right; top: parent.top
                // A force mute's cover may rise above the field: the list ends above it.
                bottom: barredCover.visible ? barredCover.top : inputRow.top
                bottomMargin: !barredCover.visible && preview.visible ? preview.height + 24 : 24
            }
            tone: "well"

            ScrollColumn { id: lines; name: "chat:lines"; anchors { fill: parent; margins: 12 } }
            Paragraph {
                anchors.centerIn: parent
                width: parent.width - 200
                visible: lines.container.children.length === 0
                color: Theme.muted
                words: IngameChatTexts.empty
            }
        }
        // The typed line as it will be shown, between the list and the field.
        Label {
            id: preview
            anchors { left: parent.left; right: parent.right; bottom: inputRow.top; bottomMargin: 12; leftMargin: 24; rightMargin: 24 }
            visible: input.text !== ""
            size: Theme.captionSize
            leading: true
            color: Theme.muted
        }
        Row {
            id: inputRow
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.touchSize
            spacing: 20
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            TextField {
                id: input
                width: inputRow.width - 3 * (Theme.touchSize + inputRow.spacing) - reportButton.width - inputRow.spacing
                name: "chat:input"
                hint: IngameChatTexts.hint
                maximumLength: 120
                onAccepted: sendLine.send()

                Handler { id: sendLine; name: "OnIngameChatSendClicked" }
            }
            RoundButton { id: send; name: "chat:send"; icon: "send"; tone: "brass"; handler: "OnIngameChatSendClicked" }
            RoundButton { name: "chat:stickers"; icon: "sticker"; event: "Open_Stickers" }
            // Muted by the button, or by a text chat that is off; the other shows while the chat is open.
            Item {
                width: Theme.touchSize
                height: Theme.touchSize

                RoundButton { id: unmuteButton; name: "chat:mute"; icon: "chat"; handler: "OnMuteIngameChatClicked" }
                RoundButton { id: muteButton; name: "chat:unmute"; icon: "chat_off"; tone: "madder"; handler: "OnMuteIngameChatClicked"; visible: false }
            }
            ActionButton {
                id: reportButton
                width: 340
                height: Theme.touchSize
                name: "chat:report"
                tone: "night"
                icon: "flag"
                words: reportedMark.visible ? IngameChatTexts.reported : IngameChatTexts.report
                handler: "OnReportChatClicked"

                Icon { id: reportedMark; x: Language.rightToLeft ? -12 : parent.width - width + 12; y: -12; icon: "check"; size: 56; color: Theme.good; visible: false }
                Spinner { id: reportLoading; anchors.centerIn: parent; width: 100; visible: false }
            }
        }
        // The player's own force mute takes the place of the field and its send button, and grows upwards over the
        // list until its reason shows whole.
        Card {
            id: barredCover
            x: Math.min(input.x, send.x)
            y: inputRow.y + inputRow.height + 10 - height
            width: input.width + send.width + inputRow.spacing
            height: Math.max(inputRow.height + 20, barredWords.height + 40)
            tone: "night"
            visible: false

            Blocker {}
            Row {
                anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                spacing: 16
                layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                Icon { anchors.verticalCenter: parent.verticalCenter; icon: "ban"; size: 64; color: Theme.bad }
                Column {
                    id: barredWords
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 64 - Theme.touchSize - 2 * parent.spacing

                    Label { width: parent.width; leading: true; bold: true; size: Theme.captionSize; words: IngameChatTexts.barred }
                    Row {
                        width: parent.width
                        spacing: 16
                        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                        Label { id: days; width: Math.min(implicitWidth, 260); leading: true; size: Theme.smallestSize; color: Theme.brass }
                        Paragraph { id: reason; width: parent.width - days.width - parent.spacing; leading: true; size: Theme.smallestSize; color: Theme.muted }
                    }
                }
                RoundButton { anchors.verticalCenter: parent.verticalCenter; name: "chat:barredWhy"; icon: "help"; handler: "OnSelfForcedMuteExplainedClicked" }
            }
        }
        ChatExplanation { id: selfExplanation; anchors.centerIn: listCard; words: IngameChatTexts.barredWhy }
        // While text chat is off nothing is shown or sent; the stickers, the mute and the report stay at hand.
        Item {
            id: prohibitor
            anchors.fill: parent

            Card {
                x: listCard.x
                y: listCard.y
                width: listCard.width
                height: listCard.height
                tone: "night"

                Blocker {}
                // In the middle of whatever room the list has left.
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 240
                    spacing: 36

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "chat_off"; size: 140; color: Theme.muted }
                    Paragraph { width: parent.width; words: IngameChatTexts.textChatOff }
                    ActionButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "chat:toSettings"
                        icon: "settings"
                        words: IngameChatTexts.settings
                        handler: "ShowChatPanels"
                        argument: 1
                    }
                }
            }
            Card {
                x: barredCover.x
                y: barredCover.y
                width: barredCover.width
                height: barredCover.height
                tone: "well"
                opacity: 0.9

                Blocker {}
            }
        }
    }

    Column {
        id: settingsTab
        anchors { fill: panel.body; topMargin: 180 }
        spacing: 12

        SettingRow {
            name: "chat:setting:textChat"; icon: "chat"; words: SettingsTexts.textChat
            setting: "SettingsTextChat"; handler: "OnSettingTextChatClickedAction"
        }
        SettingRow {
            name: "chat:setting:rudeStickers"; icon: "sticker"; words: SettingsTexts.rudeStickers
            setting: "SettingsBadWords"; handler: "OnSettingBadWordsClickedAction"
        }
        SettingRow {
            name: "chat:setting:friendRequests"; icon: "add_friend"; words: SettingsTexts.friendRequests
            setting: "SettingsCanReceiveFriendRequest"; handler: "OnSettingAcceptsFriendRequestsClickedAction"
        }
        SettingRow {
            name: "chat:setting:doNotDisturb"; icon: "moon"; words: SettingsTexts.doNotDisturb
            setting: "SettingsDND"; handler: "OnSettingDNDClickedAction"
        }
    }
}
