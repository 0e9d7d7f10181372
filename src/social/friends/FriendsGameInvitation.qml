import QtQuick
import Dicehaven
import Dicehaven.Texts

// A match with a friend: the invitation as it waits for an answer ("invitation:..." while sent, with the time left),
// the one received ("invitation:accept", "invitation:decline"), and the notes of a friend who declined or is busy.
Item {
    anchors.fill: parent

    View {
        type: "FriendsGameInvitationView"
        property Item dialog: dialog
        property Item sentPanel: sent
        property Item receivedPanel: received
        property Item declinedPanel: declined
        property Item friendBusyPanel: busy
        property Item sentFriendNameText: sentName
        property Item receivedFriendNameText: receivedName
        property Item timerSent: sentTimer
        property Item timerReceived: receivedTimer
    }

    Dialog {
        id: dialog

        name: "invitation"
        showOn: ["Open_FriendsGameInvitation"]
        hideOn: ["Start_Game"]
        closable: sent.visible
        width: 1760
        height: 900

        BartenderNiche {
            x: Language.fromStart(80, width * scale, dialog.width)
            y: 170
            scale: 0.62
            transformOrigin: Item.TopLeft
        }

        Column {
            id: sent
            x: Language.fromStart(660, width, dialog.width)
            y: 220
            width: 1000
            spacing: 36

            Label { width: parent.width; size: Theme.headingSize; serif: true; words: InvitationTexts.sentTitle }
            NameLabel { id: sentName; width: parent.width; size: Theme.headingSize; color: Theme.brass }
            Paragraph { width: parent.width; size: 44; color: Theme.muted; words: InvitationTexts.waiting }
            ProgressBar { id: sentTimer; anchors.horizontalCenter: parent.horizontalCenter; width: 720; fill: 1 }
        }

        Item {
            id: received
            anchors.fill: parent

            Column {
                id: invited
                x: Language.fromStart(660, width, dialog.width)
                y: 220
                width: 1000
                spacing: 36

                NameLabel { id: receivedName; width: parent.width; size: Theme.headingSize; color: Theme.brass }
                Paragraph { width: parent.width; size: 48; words: InvitationTexts.invitesYou }
                ProgressBar { id: receivedTimer; anchors.horizontalCenter: parent.horizontalCenter; width: 720; fill: 1 }
            }
            Row {
                anchors { horizontalCenter: invited.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
                spacing: 40
                layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                ActionButton { name: "invitation:decline"; tone: "night"; words: InvitationTexts.decline; handler: "OnDeclineGameRequestFromFriendClicked" }
                ActionButton { name: "invitation:accept"; words: InvitationTexts.accept; handler: "OnAcceptGameRequestFromFriendClicked" }
            }
        }
    }

    MessageDialog { id: declined; name: "invitationDeclined"; title: InvitationTexts.declinedTitle; words: InvitationTexts.declined }
    MessageDialog { id: busy; name: "friendBusy"; title: InvitationTexts.busyTitle; words: InvitationTexts.busy }
}
