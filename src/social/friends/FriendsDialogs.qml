import QtQuick
import Dicehaven
import Dicehaven.Texts

// The question before a friend is removed, and the notice of a full list.
Item {
    readonly property alias removeDialog: remove
    readonly property alias fullDialog: full

    anchors.fill: parent

    MessageDialog {
        id: remove

        readonly property alias person: person

        name: "removeFriend"
        title: FriendsTexts.removeTitle
        words: FriendsTexts.removeQuestion
        hideOn: ["Start_Game"]
        height: 780
        message.anchors.bottomMargin: 300
        accept.words: FriendsTexts.remove
        accept.tone: "madder"
        accept.handler: "OnRemoveFriendAcceptClicked"
        decline.words: CommonTexts.cancel
        decline.handler: "OnRemoveFriendDeclineClicked"

        // The name stands between the question and the buttons, clear of both.
        NameLabel { id: person; anchors { left: remove.body.left; right: remove.body.right; bottom: remove.buttons.top; bottomMargin: 48 } size: 56; color: Theme.brass }
    }
    MessageDialog {
        id: full
        name: "friendsFull"
        title: FriendsTexts.listFullTitle
        words: FriendsTexts.listFull
        hideOn: ["Start_Game"]
    }
}
