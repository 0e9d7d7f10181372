import QtQuick
import Dicehaven
import Dicehaven.Texts

// In an online match: the request to the rival to be friends, from `button`, and the question when the rival asks.
Item {
    required property Item button

    anchors.fill: parent

    View { type: "IngameFriendRequestView"; property Item friendRequestButton: button }

    MessageDialog {
        name: "friendRequest"
        title: FriendRequestTexts.title
        words: FriendRequestTexts.question
        showOn: ["Open_IngameFriendRequest"]
        hideOn: ["Open_ScoreScreen", "Open_MainMenu"]
        closable: false
        accept { words: FriendRequestTexts.accept; handler: "OnAcceptedReceivedIngameFriendRequestClickedAction" }
        decline { words: FriendRequestTexts.decline; handler: "OnDeclinedReceivedIngameFriendRequestClickedAction" }
    }
}
