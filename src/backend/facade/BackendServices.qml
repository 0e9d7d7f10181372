import QtQuick
import Dicehaven

Item {
    // It is in every login id, storage key and leaderboard name, so it must never change.
    readonly property string gameName: "Dicehaven"

    View { type: "Nakama_V2Service" }
    View {
        type: "NakamaService"
        property bool sendOnly: false
        property string logLevel: "Errors"
    }
    View { type: "PlayfabService" }
    View { type: "PlayfabPartyService" }
    View { type: "BackendEmergencyScript" }
    View { type: "NakamForceStatisticsMono" }
    View {
        type: "PlayfabClansService"
        // Both belong to the PlayFab title; its operator fills them in.
        property string chatRoomGroupId: ""
        property string testAccountId: ""
    }
}
