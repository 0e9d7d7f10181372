import QtQuick
import Dicehaven

// The label of experience just earned. It waits here, and moves to whatever earned it.
Item {
    // Where a new level is celebrated: the header's star.
    readonly property point levelUpPlace: Qt.point(1040, 110)

    anchors.fill: parent

    View {
        type: "ExperienceView"
        property QtObject bars: ShownExperience
        property real sliderFillTime: 1.2
    }

    Pill {
        id: floatingXp
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -4 }
        z: 10
        width: 190
        height: 72
        tone: "turquoise"
        sprite: "ui/level_star"
        label.size: 40
        opacity: 0
        visible: opacity > 0
    }
}
