import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the match did to the player's points on the day's and the week's boards: it rises in turquoise with a gain and
// sinks in madder with a loss, once the score screen has said who won. It stands under the rival's card, level with the
// experience bar under the player's.
Card {
    id: note

    // Set by the score screen.
    property bool resultShown: false
    property bool rising: true
    property real drift: 0

    width: 620
    height: 136
    tone: "night"
    opacity: 0

    View { type: "WeeklyPointsView" }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: note.drift
        spacing: 24
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Icon { anchors.verticalCenter: parent.verticalCenter; size: 76; icon: note.rising ? "arrow_up" : "arrow_down"; color: note.rising ? Theme.good : Theme.bad }
        Label { id: amount; anchors.verticalCenter: parent.verticalCenter; width: 170; size: 72; bold: true; color: note.rising ? Theme.good : Theme.bad }
        // Two lines where the words are long, as in Spanish.
        Paragraph { anchors.verticalCenter: parent.verticalCenter; width: 260; height: 112; leading: true; size: Theme.captionSize; color: Theme.muted; words: WeeklyPointsTexts.weeklyPoints }
    }

    ClipPlayer {
        id: animator

        Clip {
            name: "Increase"
            PropertyAction { target: note; property: "rising"; value: true }
            ParallelAnimation {
                NumberAnimation { target: note; property: "opacity"; from: 0; to: 1; duration: 300 }
                NumberAnimation { target: note; property: "drift"; from: 36; to: 0; duration: 700; easing.type: Easing.OutBack }
            }
        }
        Clip {
            name: "Decrease"
            PropertyAction { target: note; property: "rising"; value: false }
            ParallelAnimation {
                NumberAnimation { target: note; property: "opacity"; from: 0; to: 1; duration: 300 }
                NumberAnimation { target: note; property: "drift"; from: -36; to: 0; duration: 700; easing.type: Easing.OutCubic }
            }
        }
    }
}
