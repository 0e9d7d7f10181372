import QtQuick
import Dicehaven

Item {
    View { type: "BotStateScoreService" }
    View {
        type: "BotMoveTimerService"
        property real thinkSeconds: 0.4
        property real rollSeconds: 0.2
        property real minTimeForNextOnlineMove: 0.5
        property real maxTimeForNextOnlineMove: 0.5
        property real minTimeForTakeOrDropDoubleStack: 0.2
        property real maxTimeForTakeOrDropDoubleStack: 0.6
    }

    // Empty unless a developer puts the tree search to work.
    View { type: "AllWinPercentageView"; property Item text: winRatios }
    Caption { id: winRatios }
}
