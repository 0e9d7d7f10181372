import QtQuick
import Dicehaven

// Sets the round portrait that is its parent in the border of a league, with the division under it. What is
// put into it lies between the two.
Item {
    id: frame

    // { border }, with the picture of the `division` or, for an all-star, the `place`; RankService makes it.
    property var rank: ({})

    anchors.fill: parent

    Picture { anchors.centerIn: parent; width: frame.width * 10 / 7; height: width; sprite: frame.rank.border ?? "" }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        z: 1
        width: Math.max(96, frame.width * 0.3)
        height: width * 0.63

        Picture { anchors.fill: parent; sprite: frame.rank.division ?? "" }
        Pill {
            anchors.centerIn: parent
            width: Math.max(parent.width, label.implicitWidth + height * 0.6)
            height: parent.height * 0.9
            tone: "brass"
            words: frame.rank.place
            visible: frame.rank.place !== undefined
        }
    }
}
