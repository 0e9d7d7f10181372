import QtQuick
import Dicehaven
import Dicehaven.Texts

// Takes taps at once, but darkens only when the wait is long enough to notice.
Item {
    id: cover

    anchors.fill: parent
    visible: false

    View { type: "GlobalLoadingView" }
    Blocker {}
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: 0

        // Also the wait for a shop's tab.
        Spinner { anchors.centerIn: parent; width: 200; waitsForServer: false }
        Label { y: parent.height / 2 + 130; width: parent.width; words: CommonTexts.loading }
        TipLine { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height / 2 + 230; width: 2000 }

        SequentialAnimation on opacity {
            running: cover.visible

            PropertyAction { value: 0 }
            // Outlasts the slowest change of a shop tab.
            PauseAnimation { duration: 850 }
            NumberAnimation { to: 1; duration: 300 }
        }
    }
}
