import QtQuick
import Dicehaven
import Dicehaven.Texts

// The menu's way to the friends, marked while a request or a stranger's chat waits for an answer.
DockButton {
    id: button

    name: "friends"
    icon: "friends"
    words: FriendsTexts.friends
    handler: "OnFriendsPanelClicked"

    View { type: "FriendsWaitingMark" }
    Badge { id: mark; x: Language.rightToLeft ? parent.width / 2 - 26 - width : parent.width / 2 + 26; y: 4 }
}
