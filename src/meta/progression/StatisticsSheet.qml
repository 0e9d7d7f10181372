import QtQuick
import Dicehaven

// The player's league among all six, over the lifetime counts of online and offline matches.
Item {
    id: sheet

    // The six offline counters, then the six online ones, each in the order of `captions`.
    property var counts: []
    readonly property var captions: [
        ProgressionTexts.played, ProgressionTexts.won, ProgressionTexts.gammonsWon, ProgressionTexts.backgammonsWon,
        ProgressionTexts.gammonsLost, ProgressionTexts.backgammonsLost
    ]

    component Counts: Card {
        id: side

        property alias title: heading.words
        property int first

        anchors { top: league.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        width: (parent.width - Theme.gap) / 2

        Heading { id: heading; y: 24; width: parent.width }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            columns: 2
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
            rowSpacing: 28
            // Wide enough that two names side by side never read as one line, as the Spanish ones would.
            columnSpacing: 40

            Repeater {
                model: 6

                Stat {
                    required property int index

                    // The second column names backgammons, the longer word in every language.
                    width: index % 2 ? 412 : 328
                    words: sheet.captions[index]
                    value { words: sheet.counts[side.first + index]; color: index >= 4 ? Theme.bad : index >= 1 ? Theme.good : Theme.cream }
                }
            }
        }
    }

    anchors.fill: parent

    View { type: "StatisticView" }

    Card {
        id: league
        width: parent.width
        height: 380

        // The rating stands where a line begins, the leagues after it.
        RatingBar {
            x: Language.rightToLeft ? parent.width - width - 28 : 28
            anchors.verticalCenter: parent.verticalCenter
            scale: 0.76
            transformOrigin: Language.rightToLeft ? Item.Right : Item.Left
        }
        Grid {
            x: Language.rightToLeft ? 36 : parent.width - width - 36
            anchors.verticalCenter: parent.verticalCenter
            columns: 3
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
            rowSpacing: 6

            Repeater {
                model: ["bronze", "silver", "gold", "diamond", "master", "all_stars"]

                Column {
                    required property string modelData
                    required property int index

                    opacity: index <= ShownRating.league ? 1 : 0.5

                    Picture { width: 250; height: 120; sprite: "leagues/cup_" + modelData }
                    Caption { width: 250; size: Theme.smallestSize; color: index === ShownRating.league ? Theme.brass : Theme.cream; words: ProgressionTexts.leagues[index] }
                }
            }
        }
    }
    Counts { x: Language.rightToLeft ? parent.width - width : 0; title: ProgressionTexts.online; first: 6 }
    Counts { x: Language.rightToLeft ? 0 : parent.width - width; title: ProgressionTexts.offline; first: 0 }
}
