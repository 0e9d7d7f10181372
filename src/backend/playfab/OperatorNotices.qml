import QtQuick
import Dicehaven
import Dicehaven.Texts

// What an operator has to say. The last two cannot be closed.
Item {
    id: notices

    // The public chat room's line of notices, which a notice of the title data rewrites.
    required property Item chatRoomNotice

    anchors.fill: parent

    View { type: "PlayfabMessageView"; property Item chatRoomNotice: notices.chatRoomNotice }
    View { type: "UpdateView" }

    OperatorNotice {
        // The words about granted coins, which name their number; any other gift is only announced.
        property var coins

        name: "granted"
        icon: "gift"
        title: OperatorTexts.granted
        words: coins ? coins : OperatorTexts.grantedNote

        View { type: "GrantedView" }
    }
    OperatorNotice { id: serverMessage; name: "news"; icon: "bell"; title: OperatorTexts.news; width: 1500; height: 1040 }
    OperatorNotice { id: clientMessage; name: "message"; icon: "mail"; title: OperatorTexts.message; width: 1500; height: 1040 }
    OperatorNotice { name: "edited"; icon: "cloud_down"; title: OperatorTexts.edited; words: OperatorTexts.editedNote; showOn: ["Open_DataEditedFromServer"] }
    OperatorNotice { id: optionalUpdate; name: "update"; icon: "refresh"; title: OperatorTexts.newVersion; words: OperatorTexts.mayUpdate }

    OperatorBarrier {
        id: forcedUpdate
        name: "outdated"
        title: OperatorTexts.newVersion
        height: 680

        Paragraph { anchors { fill: forcedUpdate.body; bottomMargin: 150 } size: 48; words: OperatorTexts.mustUpdate }
    }
    OperatorBarrier {
        id: ban
        name: "ban"
        title: OperatorTexts.banned
        height: 1000

        View { type: "BanView" }
        Column {
            anchors.fill: ban.body
            spacing: 10

            Paragraph { id: reasonText; width: parent.width; height: 270; size: 48 }
            Label { id: expirationText; width: parent.width; size: 96; bold: true; color: Theme.brass }
            Caption { width: parent.width; words: OperatorTexts.daysLeft }
            // For an appeal.
            Caption { width: parent.width; height: 110; View { type: "PlayfabIdView" } }
        }
    }
}
