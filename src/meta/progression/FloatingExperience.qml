import QtQuick
import Dicehaven

// The label of experience just earned. It waits here, and moves to whatever earned it.
Item {
    id: floating

    // Bursts for a level gained that screens keep behind their cards and buttons, each placed by its screen. A screen
    // in sight with one plays it; the others have the burst over everything, where the label rose.
    property list<Item> levelUpBursts

    anchors.fill: parent

    View {
        type: "ExperienceView"
        property QtObject bars: ShownExperience
        property real sliderFillTime: 1.2
        property list<Item> levelUpBursts: floating.levelUpBursts
    }

    Pill {
        id: floatingXp
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: -36 }
        z: 10
        width: 260
        height: 104
        tone: "turquoise"
        sprite: "ui/level_star"
        label.size: 58
        opacity: 0
        visible: opacity > 0
    }
}
