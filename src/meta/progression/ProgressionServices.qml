import QtQuick
import Dicehaven

// The numbers and pictures behind levels and leagues.
Item {
    // What only moderators see.
    property list<Item> moderatorObjects

    View {
        type: "ExperienceService"
        // The experience each level holds, from level 0. Higher levels use the last.
        property var levelsCap: [40, 60, 80, 100, 130, 160, 200, 240, 280, 330, 380, 440, 500, 570, 640, 720, 800, 900, 1000]
        property int changeXpPerOnlineWin: 40
        property int changeXpPerOnlineLose: 20
        property int changeXpPerOfflineWin: 20
        property int changeXpPerOfflineLose: 12
        // For each pip that the player ends ahead, and against each one behind.
        property real xpBouncePercentPerRemainingMove: 0.1
    }

    View {
        readonly property var leagues: ["bronze", "silver", "gold", "diamond", "master", "all_stars"]

        type: "RankService"
        // By league. Beginners climb on an even record; masters must win more than they lose.
        property var changeMMRPerWin: [30, 25, 20, 18, 16, 15]
        property var changeMMRPerLose: [10, 14, 16, 18, 18, 20]
        // Added to the winner's gain and to the loser's loss.
        property int mmrBouncePerGammonWin: 5
        property int mmrBouncePerBackgammonWin: 10
        property var cupSprites: leagues.map(league => "leagues/cup_" + league)
        property var borders: leagues.map(league => "leagues/border_" + league)
        property var divisionSprites: [1, 2, 3, 4, 5].map(division => "leagues/division_" + division)
    }

    View { type: "MMRView"; property QtObject bars: ShownRating }
    View { type: "ModeratorService" }
    View { type: "BoardBadgeService" }
}
