import QtQuick
import Dicehaven

// The player's level, and how far the next one is.
Item {
    id: bar

    width: 560
    height: 110

    ProgressBar {
        anchors { left: star.horizontalCenter; leftMargin: star.width * 0.25; right: parent.right; verticalCenter: parent.verticalCenter }
        height: Math.max(28, bar.height * 0.36)
        fill: ShownExperience.fill
    }
    LevelStar {
        id: star
        anchors.verticalCenter: parent.verticalCenter
        width: bar.height
        words: ShownExperience.level
    }
}
