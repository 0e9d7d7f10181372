import QtQuick
import Dicehaven
import Dicehaven.Texts

// The end of a turn: the button that ends it now, and the banner that says it cannot be played.
Item {
    View { type: "TurnView" }
    View { type: "GeneralBackgammonMiscViews" }

    MatchArea {
        place: MatchLayout.mainAction

        ActionButton {
            id: finishNow
            name: "done"
            anchors.fill: parent
            tone: "turquoise"
            icon: "check"
            words: FlowTexts.done
            // Clear of the bar under it.
            label { y: 26; size: 56 }
            handler: "OnFinishNowClicked"
            visible: false

            ProgressBar { id: timerSlider; x: 70; y: parent.height - 38; width: parent.width - 2 * x; height: 16; tone: "brass" }
        }
    }

    MatchArea {
        place: MatchLayout.board

        Card {
            id: noMoveBanner
            x: BoardGeometry.hinge - width / 2
            y: 380
            width: 1000
            height: 160
            tone: "lit"
            opacity: 0
            visible: false

            Icon { x: 48; anchors.verticalCenter: parent.verticalCenter; size: 80; icon: "ban"; color: Theme.bad }
            Heading { anchors { fill: parent; leftMargin: 150; rightMargin: 60 } words: FlowTexts.noMove; color: Theme.cream }
        }
    }
}
