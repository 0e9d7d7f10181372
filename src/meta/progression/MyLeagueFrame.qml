import QtQuick
import Dicehaven

// A LeagueFrame that follows the player's own league.
LeagueFrame {
    View { type: "MyRankBorderView" }
}
