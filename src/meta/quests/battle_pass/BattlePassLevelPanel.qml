import QtQuick
import Dicehaven

// The two rewards of a level, premium above free. The cards read their id from this panel's name. The mark of the
// current level sits on the premium card and reaches over its neighbours, so each level is drawn over the next.
Column {
    required property int level

    objectName: "Level (" + level + ")"
    z: -level
    width: 300
    spacing: 40

    BattlePassRewardCard { premium: true; level: parent.level; z: 1 }
    BattlePassRewardCard { premium: false; level: parent.level }
}
