import QtQuick
import Dicehaven
import Dicehaven.Texts

// The six lifetime counts of online or of offline matches, under their heading.
Card {
    id: side

    property alias title: heading.words
    // Six of these, from `first` on, in the order of `captions`.
    property var counts: []
    property int first
    readonly property var captions: [
        ProgressionTexts.played, ProgressionTexts.won, ProgressionTexts.gammonsWon, ProgressionTexts.backgammonsWon,
        ProgressionTexts.gammonsLost, ProgressionTexts.backgammonsLost
    ]

    anchors { topMargin: Theme.gap; bottom: parent.bottom }
    width: (parent.width - Theme.gap) / 2

    Heading { id: heading; y: 16; width: parent.width }
    Grid {
        id: grid

        // What the two columns share, inside the card's margins.
        readonly property real room: side.width - 2 * Theme.gap - columnSpacing

        anchors.horizontalCenter: parent.horizontalCenter
        y: 108
        columns: 2
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        rowSpacing: 16
        // Wide enough that two names side by side never read as one line, as the Spanish ones would.
        columnSpacing: 40

        Repeater {
            model: 6

            Stat {
                required property int index

                // The second column names backgammons, the longer word in every language.
                width: Math.floor(grid.room * (index % 2 ? 0.56 : 0.44))
                words: side.captions[index]
                value { words: side.counts[side.first + index]; color: index >= 4 ? Theme.bad : index >= 1 ? Theme.good : Theme.cream }
            }
        }
    }
}
