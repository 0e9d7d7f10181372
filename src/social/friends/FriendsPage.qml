import QtQuick
import Dicehaven
import Dicehaven.Texts

// The friends, the search for players, and the requests that wait for an answer.
Page {
    id: page

    required property Dialog removeDialog
    required property Dialog fullDialog
    property int friendCount: 0
    property int requestCount: 0
    // The players near this one that the search tab shows; -1 while they are looked for.
    property int aroundCount: -1

    name: "friends"
    title: FriendsTexts.friends
    showOn: ["Open_FriendsMainPanel"]
    hideOn: ["Close_Friends", "Start_Game"]
    enterHooks: Handler { name: "SetMyPage"; argument: 1011 }

    View {
        type: "FriendsPanelView"
        property list<Item> contents: [friendsSheet, searchSheet, requestsSheet]
        property Item removeFriendPanel: page.removeDialog
        property Item removeName: page.removeDialog.person
        property Item reachedMaximumNumberOfFriendsPanel: page.fullDialog
    }
    View {
        type: "FriendsService"
        property Item addFriendInputField: nameField
        property Item friendSearchButton: searchButton
        property Item searchedFriendNameText: foundName
        property Item searchedFriendAvatarImage: foundAvatar
        property Item menuLoading: menuLoading
    }
    // While the chat asks for its channels, in the corner that the back button leaves free.
    Spinner { id: menuLoading; x: Language.fromStart(page.width - Theme.margin - width, width, page.width); y: 40; width: 100; visible: false }

    // The tabs stand on the side where a line begins.
    Tabs {
        id: tabs
        x: Language.rightToLeft ? page.body.x + page.body.width - width : page.body.x
        y: page.body.y
        vertical: true
        spacing: 24

        Tab { index: 0; width: 560; name: "friends:list"; icon: "friends"; words: FriendsTexts.friends; handler: "OnHeadersClicked" }
        Tab { index: 1; width: 560; name: "friends:search"; icon: "search"; words: FriendsTexts.findPlayers; handler: "OnHeadersClicked" }
        Tab {
            index: 2; width: 560; name: "friends:requests"; icon: "add_friend"; words: FriendsTexts.requests; handler: "OnHeadersClicked"

            Badge { x: Language.rightToLeft ? -12 : parent.width - width + 12; y: -12; words: page.requestCount; visible: page.requestCount > 0 }
        }
    }

    Item {
        id: sheets
        anchors {
            fill: page.body
            leftMargin: Language.rightToLeft ? 0 : tabs.width + 48
            rightMargin: Language.rightToLeft ? tabs.width + 48 : 0
        }

        Item {
            id: friendsSheet
            anchors.fill: parent

            Card {
                id: strangerCard
                width: parent.width
                height: 200
                tone: "turquoise"
                visible: false

                Label { id: strangerIntro; x: Language.fromStart(40, width, strangerCard.width); y: 28; width: parent.width - 880; leading: true; size: Theme.captionSize; words: FriendsTexts.strangerWrote }
                NameLabel { id: strangerName; x: strangerIntro.x; y: 96; width: strangerIntro.width; leading: true }
                Row {
                    x: Language.fromStart(strangerCard.width - width - 32, width, strangerCard.width)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 20
                    layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                    ActionButton { width: 360; name: "friends:stranger:decline"; tone: "night"; words: FriendsTexts.ignore; handler: "OnNoneFriendMessagePanelDeclinedClicked" }
                    ActionButton { width: 400; name: "friends:stranger:accept"; icon: "add_friend"; words: FriendsTexts.befriend; handler: "OnNoneFriendMessagePanelAcceptClicked" }
                }
            }
            ScrollColumn {
                id: friendList
                anchors { fill: parent; topMargin: strangerCard.visible ? strangerCard.height + 24 : 0; bottomMargin: 150 }
                name: "friends:rows"

                Repeater { model: 50; FriendRow {} }
            }
            StatusNote {
                anchors.centerIn: friendList
                status: page.friendCount > 0 ? "" : "empty"
                emptyIcon: "friends"
                emptyWords: FriendsTexts.noFriendsYet
            }
            ActionButton {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 520
                name: "friends:refresh"
                icon: "refresh"
                tone: "night"
                words: FriendsTexts.refresh
                handler: "OnRefreshFriendListClicked"
            }
        }

        Item {
            id: searchSheet
            anchors.fill: parent

            Row {
                id: searchLine
                LayoutMirroring.enabled: Language.rightToLeft
                anchors { left: parent.left; right: parent.right }
                spacing: 24

                TextField {
                    id: nameField

                    // The name last searched for, which the next name typed replaces rather than joins.
                    property string searched: ""

                    width: parent.width - searchButton.width - 24
                    hint: FriendsTexts.nameHint
                    name: "friends:name"
                    Keys.onPressed: (event) => {
                        if (searched !== "" && text === searched) selectAll()
                        event.accepted = false
                    }
                    onTextEdited: searched = ""
                }
                ActionButton {
                    id: searchButton
                    width: 400
                    name: "friends:searchButton"
                    icon: "search"
                    words: FriendsTexts.search
                    handler: "SearchTheIntendedFriend"
                    onTapped: nameField.searched = nameField.text
                }
            }
            Card {
                id: foundCard
                anchors { left: parent.left; right: parent.right; top: searchLine.bottom; topMargin: 24 }
                height: 180
                tone: "lit"
                visible: false

                PressButton {
                    x: Language.fromStart(28, width, foundCard.width)
                    anchors.verticalCenter: parent.verticalCenter
                    width: 132
                    height: 132
                    name: "friends:found:card"
                    handler: "OnShowSearchedFriendProfileClicked"

                    AvatarFrame { id: foundAvatar; anchors.fill: parent }
                }
                NameLabel { id: foundName; x: Language.fromStart(196, width, foundCard.width); anchors.verticalCenter: parent.verticalCenter; width: foundCard.width - 760; leading: true }
                ActionButton {
                    x: Language.fromStart(foundCard.width - width - 28, width, foundCard.width)
                    anchors.verticalCenter: parent.verticalCenter
                    width: 480
                    name: "friends:found:add"
                    icon: "add_friend"
                    words: FriendsTexts.add
                    handler: "AddFriend"
                }
            }
            Caption {
                id: aroundCaption
                anchors { left: parent.left; right: parent.right; top: foundCard.visible ? foundCard.bottom : searchLine.bottom; topMargin: 40 }
                words: FriendsTexts.playersAround
            }
            ScrollGrid {
                id: around
                anchors { left: parent.left; right: parent.right; top: aroundCaption.bottom; topMargin: 16; bottom: parent.bottom; bottomMargin: 150 }
                name: "friends:around"
                layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                Repeater { model: 12; SearchedPlayerRow {} }
            }
            StatusNote {
                anchors.centerIn: around
                status: page.aroundCount < 0 ? "loading" : page.aroundCount === 0 ? "empty" : ""
                emptyIcon: "search"
                emptyWords: FriendsTexts.nobodyAround
            }
            ActionButton {
                visible: page.aroundCount > 0
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 640
                name: "friends:addPicked"
                icon: "add_friend"
                words: FriendsTexts.addPicked
                handler: "AddGlobalFriend"
            }
        }

        Item {
            id: requestsSheet
            anchors.fill: parent

            ScrollColumn {
                id: requestList
                anchors.fill: parent
                name: "friends:requestRows"

                Repeater { model: 20; FriendRequestRow {} }
            }
            StatusNote {
                anchors.centerIn: requestList
                status: page.requestCount > 0 ? "" : "empty"
                emptyIcon: "add_friend"
                emptyWords: FriendsTexts.noRequests
            }
        }
    }
}
