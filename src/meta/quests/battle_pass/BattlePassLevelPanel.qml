import QtQuick
import Dicehaven

// The two rewards of a level, premium above free. The cards read their id from this panel's name.
Column {
    required property int level

    objectName: "Level (" + level + ")"
    width: 300
    spacing: 40

    BattlePassRewardCard { premium: true; level: parent.level }
    BattlePassRewardCard { premium: false; level: parent.level }
}
