import QtQuick
import Dicehaven

Item {
    View {
        type: "MarketsService"
        property int startingCredit: 1000
        property real lootBoxDuplicateRewardCoef: 0.25
        property var dailyRewards: [200, 250, 300, 350, 400, 450, 500]

        // The pieces that unlock a common, a rare, an epic and a legendary item.
        property var avatarProgressCaps: [3, 5, 8, 12]
        property var titleProgressCaps: [2, 4, 6, 10]
        property var stickerProgressCaps: [2, 3, 5, 8]
        property var checkerSetProgressCaps: [4, 6, 10, 15]
    }
}
