import QtQuick
import Dicehaven
import Dicehaven.Texts

Page {
    id: page

    readonly property alias logButton: logButton
    readonly property alias testPanelButton: testPanelButton
    readonly property alias privacyButton: privacyButton
    // A message stands where the Plus hint is, which gives way to it, its close button too.
    property bool messageOnTheHint: false

    name: "settings"
    title: SettingsTexts.title
    keepsTheOtherCorner: true
    showOn: ["Open_Settings"]
    hideOn: ["Close_Settings", "Start_Game"]
    enterHooks: [Handler { name: "SetWhatIsPlayerDoing"; argument: true }]
    showHooks: [Handler { name: "OnSettingPanel"; argument: true }]
    hideHooks: [Handler { name: "OnSettingPanel"; argument: false }]

    View { type: "SettingsView" }

    // In the top corner that the back button leaves free.
    Row {
        anchors { right: page.body.right; top: parent.top; topMargin: 40 }
        LayoutMirroring.enabled: Language.rightToLeft
        spacing: 20

        ActionButton {
            name: "setting:contact"; icon: "envelope"; words: SupportTexts.contact
            event: "Open_Contact"
            width: 420
            height: Theme.touchSize
            tone: "night"
        }
        ActionButton {
            id: privacyButton
            name: "setting:privacy"; icon: "shield"; words: SettingsTexts.privacyPolicy
            handler: "OpenPrivacyPolicy"
            width: 580
            height: Theme.touchSize
            tone: "night"
        }
        RoundButton { id: logButton; name: "setting:log"; icon: "menu"; handler: "TurnOnUserDebugger" }
        RoundButton { id: testPanelButton; name: "setting:testPanel"; icon: "bolt"; event: "Open_TestPanel" }
    }

    Card {
        id: languages
        anchors { left: page.body.left; right: page.body.right; top: page.body.top; topMargin: 10 }
        height: 180

        Icon {
            x: Language.fromStart(44, width, parent.width)
            anchors.verticalCenter: parent.verticalCenter
            icon: "language"
            size: 88
        }
        LanguageChoice {
            x: Language.fromStart(168, width, parent.width)
            anchors.verticalCenter: parent.verticalCenter
            buttonWidth: 358
        }
    }

    Row {
        id: groups
        anchors { horizontalCenter: parent.horizontalCenter; top: languages.bottom; topMargin: 30 }
        spacing: 30
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        SettingsGroup {
            title: SettingsTexts.house

            SettingRow {
                name: "setting:sound"; icon: "sound"; words: SettingsTexts.sound
                setting: "SettingsSound"; handler: "OnSettingSoundClickedAction"
            }
            SettingRow {
                name: "setting:music"; icon: "music"; words: SettingsTexts.music
                setting: "SettingsMusic"; handler: "OnSettingMusicClickedAction"
            }
            SettingRow {
                name: "setting:notifications"; icon: "bell"; words: SettingsTexts.notifications
                setting: "SettingsNotification"; handler: "OnSettingNotifClickedAction"
            }
            Column {
                width: parent.width

                GiftCodeRow {}
                // Short enough to keep clear of the card's border.
                Caption { id: versionText; width: parent.width; height: 38 }
            }
        }
        SettingsGroup {
            title: SettingsTexts.table

            BiggerDieRow { name: "setting:biggerDie" }
            SettingRow {
                name: "setting:autoRoll"; icon: "roll"; words: SettingsTexts.autoRoll
                setting: "SettingsAutoRoll"; handler: "OnSettingAutoRollClickedAction"
            }
            AutoMoveRow {
                name: "setting:autoMove"

                Button {
                    id: autoMoveBadge
                    x: Language.fromStart(0, width, parent.width)
                    width: 116
                    height: parent.height
                    name: "setting:autoMoveHint"
                    handler: "OnNewPlusSettingsAutoMoveClicked"

                    Badge { x: Language.fromStart(-8, width, parent.width); y: -12; words: "?" }
                }
            }
            SwitchRow {
                name: "setting:color"; icon: "checker"; words: SettingsTexts.checkers
                handler: "OnSettingColorClickedAction"
                width: parent.width
                track.visible: false

                Item {
                    anchors.fill: parent.track

                    CapsuleSkin { tone: "night" }
                    Picture { id: blackChecker; x: -8; y: -8; width: 96; height: 96; sprite: "board/checker_black" }
                    Picture { id: whiteChecker; x: 60; y: -8; width: 96; height: 96; sprite: "board/checker_white" }
                }
            }
        }
        SettingsGroup {
            title: SettingsTexts.company

            SettingRow {
                name: "setting:doNotDisturb"; icon: "moon"; words: SettingsTexts.doNotDisturb
                setting: "SettingsDND"; handler: "OnSettingDNDClickedAction"
            }
            SettingRow {
                name: "setting:textChat"; icon: "chat"; words: SettingsTexts.textChat
                setting: "SettingsTextChat"; handler: "OnSettingTextChatClickedAction"
            }
            SettingRow {
                name: "setting:friendRequests"; icon: "add_friend"; words: SettingsTexts.friendRequests
                setting: "SettingsCanReceiveFriendRequest"; handler: "OnSettingAcceptsFriendRequestsClickedAction"
            }
            SettingRow {
                name: "setting:rudeStickers"; icon: "sticker"; words: SettingsTexts.rudeStickers
                setting: "SettingsBadWords"; handler: "OnSettingBadWordsClickedAction"
            }
        }
    }

    Card {
        id: plusExplanation
        anchors { left: page.body.left; right: page.body.right; top: groups.bottom; topMargin: 30 }
        height: 150
        tone: "turquoise"
        opacity: page.messageOnTheHint ? 0 : 1

        // The crown begins the line and the close button ends it, in the language's own direction.
        Icon { x: Language.fromStart(48, width, parent.width); anchors.verticalCenter: parent.verticalCenter; icon: "crown"; size: 80 }
        Label { anchors.centerIn: parent; width: parent.width - 360; words: SettingsTexts.plusExplanation }
        IconButton {
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            LayoutMirroring.enabled: Language.rightToLeft
            visible: !page.messageOnTheHint
            name: "setting:plusHintClose"
            icon: "close"
            handler: "OnNewPlusSettingsCloseClicked"
        }
    }
}
