import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the match did to the player's points on the day's and the week's boards: it rises in turquoise with a gain and
// sinks in madder with a loss, once the score screen has said who won. One line, which the score screen sets above the
// experience bar under the player's own card, so that it reads as the player's whoever won.
Item {
    id: note

    // Set by the score screen.
    property bool resultShown: false
    property bool rising: true
    property real drift: 0
    // From 0 to 1 as the note comes in, and 0 while it is hidden: what stands beside it makes room by it.
    readonly property real shown: visible ? opacity : 0

    width: 560
    height: 64
    opacity: 0

    View { type: "WeeklyPointsView" }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: note.drift
        spacing: 20
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Icon { anchors.verticalCenter: parent.verticalCenter; size: 56; icon: note.rising ? "arrow_up" : "arrow_down"; color: note.rising ? Theme.good : Theme.bad }
        Label { id: amount; anchors.verticalCenter: parent.verticalCenter; width: 130; size: 56; bold: true; color: note.rising ? Theme.good : Theme.bad }
        // The rest of the line; long words, as the Spanish, shrink to it.
        Label { anchors.verticalCenter: parent.verticalCenter; width: note.width - 56 - 130 - 2 * 20; leading: true; size: Theme.captionSize; color: Theme.muted; words: WeeklyPointsTexts.weeklyPoints }
    }

    ClipPlayer {
        id: animator

        Clip {
            name: "Increase"
            PropertyAction { target: note; property: "rising"; value: true }
            ParallelAnimation {
                NumberAnimation { target: note; property: "opacity"; from: 0; to: 1; duration: 300 }
                NumberAnimation { target: note; property: "drift"; from: 16; to: 0; duration: 700; easing.type: Easing.OutBack }
            }
        }
        Clip {
            name: "Decrease"
            PropertyAction { target: note; property: "rising"; value: false }
            ParallelAnimation {
                NumberAnimation { target: note; property: "opacity"; from: 0; to: 1; duration: 300 }
                NumberAnimation { target: note; property: "drift"; from: -16; to: 0; duration: 700; easing.type: Easing.OutCubic }
            }
        }
    }
}
