import QtQuick
import Dicehaven

// The main scene under a pop-up that forbids swipes, and under a bare button for some of the hub's handlers.
Item {
    MainScene { anchors.fill: parent }
    Panel {
        showOn: ["Open"]
        hideOn: ["Close"]

        View { type: "SwipProhibitor" }
    }
    Column {
        Button { name: "music"; handler: "OnSettingMusicClickedAction"; width: 120; height: 120 }
        Button { name: "autoMove"; handler: "OnSettingAutoMoveWithOneMoveOptClickedAction"; width: 120; height: 120 }
        Button { name: "cube"; handler: "OnBetSignClicked"; argument: true; width: 120; height: 120 }
    }
}
