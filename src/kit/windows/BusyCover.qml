import QtQuick
import Dicehaven
import Dicehaven.Texts

// Takes taps at once, but darkens only when the wait is long enough to notice: then the dialogs open beneath step out
// of sight, so that its words are never drawn over a dialog's.
Item {
    id: cover

    anchors.fill: parent
    visible: false
    onVisibleChanged: if (!visible) darkening.hide()

    View { type: "GlobalLoadingView" }
    Blocker {}
    // On the game's clock. It outlasts the slowest change of a shop tab.
    SequentialAnimation {
        running: cover.visible

        PauseAnimation { duration: 850 }
        ScriptAction { script: darkening.show() }
    }

    Panel {
        id: darkening

        // Puts the open dialogs out of sight; the cover takes the taps itself, and back goes by it.
        readonly property bool coversDialogs: true

        modal: false
        ignoresBack: true
        showDuration: 300

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim

            // Also the wait for a shop's tab.
            Spinner { anchors.centerIn: parent; width: 200; waitsForServer: false }
            Label { y: parent.height / 2 + 130; width: parent.width; words: CommonTexts.loading }
            // A page with a tip of its own keeps it, clear of what the page shows, and this one would run across it.
            TipLine {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height / 2 + 230
                width: 2000
                visible: !(Navigator.currentPage?.hasItsOwnTip ?? false)
            }
        }
    }
}
