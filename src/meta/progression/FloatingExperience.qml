import QtQuick
import Dicehaven

// The label of experience just earned. It waits here, and moves to whatever earned it.
Item {
    anchors.fill: parent

    View {
        type: "ExperienceView"
        property QtObject bars: ShownExperience
        property real sliderFillTime: 1.2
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
