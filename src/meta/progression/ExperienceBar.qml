import QtQuick
import Dicehaven

// The player's level, and how far the next one is. The star leads the line, on the right in Persian and Arabic.
Item {
    id: bar

    width: 560
    height: 110
    LayoutMirroring.enabled: Language.rightToLeft
    LayoutMirroring.childrenInherit: true

    ProgressBar {
        anchors { left: star.horizontalCenter; leftMargin: star.width * 0.25; right: parent.right; verticalCenter: parent.verticalCenter }
        height: Math.max(28, bar.height * 0.36)
        fill: ShownExperience.fill
    }
    LevelStar {
        id: star
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: bar.height
        words: ShownExperience.level
    }
}
