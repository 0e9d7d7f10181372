import QtQuick
import Dicehaven
import Dicehaven.Texts

// The player's league among all six, over the lifetime counts of online and offline matches.
Item {
    id: sheet

    // The six offline counters, then the six online ones, each in the order of StatisticsCounts's captions.
    property var counts: []

    anchors.fill: parent

    View { type: "StatisticView" }

    Card {
        id: league
        width: parent.width
        height: 460

        // The rating stands where a line begins, the leagues after it.
        RatingBar {
            x: Language.fromStart(28, width, parent.width)
            y: 6
            scale: 0.7
            transformOrigin: Language.rightToLeft ? Item.TopRight : Item.TopLeft
        }
        // The records that have screens of their own, under the rating.
        Row {
            x: Language.fromStart(36, width, parent.width)
            y: parent.height - height - 36
            spacing: Theme.gap
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            ActionButton { width: 430; height: 120; name: "stats:dice"; tone: "night"; icon: "dice"; words: DiceRecordsTexts.button; event: "Open_DiceRecords" }
            ActionButton { width: 320; height: 120; name: "stats:weekly"; tone: "night"; icon: "calendar"; words: WeeklyTexts.button; event: "Open_WeeklyStatistics"; handler: "ClickOnWeeklyStatistic" }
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
    StatisticsCounts { x: Language.fromStart(0, width, parent.width); anchors.top: league.bottom; title: ProgressionTexts.online; counts: sheet.counts; first: 6 }
    StatisticsCounts { x: Language.rightToLeft ? 0 : parent.width - width; anchors.top: league.bottom; title: ProgressionTexts.offline; counts: sheet.counts; first: 0 }
}
