import QtQuick
import Dicehaven
import Dicehaven.Texts

// This week's or last week's games, coins, rating, dice and hits. The profile's statistics open it on this week; it
// opens by itself on last week for a player who has played a lot.
Dialog {
    id: panel

    // How the win rate moved since last week: 1 up, 0 level, -1 down.
    property int trend: 0

    name: "weekly"
    width: 2000
    height: 1260
    title: WeeklyTexts.title
    showOn: ["Open_WeeklyStatistics"]
    hideOn: ["Start_Game"]

    View {
        type: "WeeklyStatisticView"
        property Item popup: panel
        property Item tabs: weeks
        property list<Item> gameTexts: [played.value, winRate.value, gammons.value, backgammons.value, coins.value, rating.value]
        property Item winRateChangesText: change.value
        property list<Item> sideTexts: [
            pips.own, pips.rival, average.own, average.rival, lost.own, lost.rival, hits.own, hits.rival
        ]
        property list<Item> doubleTexts: [
            ownDoubles.figures[0], ownDoubles.figures[1], ownDoubles.figures[2],
            ownDoubles.figures[3], ownDoubles.figures[4], ownDoubles.figures[5],
            rivalDoubles.figures[0], rivalDoubles.figures[1], rivalDoubles.figures[2],
            rivalDoubles.figures[3], rivalDoubles.figures[4], rivalDoubles.figures[5]
        ]
    }

    Tabs {
        id: weeks
        anchors.horizontalCenter: panel.body.horizontalCenter
        y: panel.body.y
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Tab { index: 0; width: 520; name: "weekly:this"; icon: "calendar"; words: WeeklyTexts.thisWeek; handler: "ClickOnWeeklyStatistic" }
        Tab { index: 1; width: 520; name: "weekly:last"; icon: "undo"; words: WeeklyTexts.lastWeek; handler: "ClickOnLastWeeklyStatistic" }
    }

    Item {
        id: sheets
        anchors { left: panel.body.left; right: panel.body.right; bottom: panel.body.bottom; top: weeks.bottom; topMargin: Theme.gap }
        LayoutMirroring.enabled: Language.rightToLeft
        LayoutMirroring.childrenInherit: true

        // The games where a line begins, the dice beside them.
        Card {
            id: games
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: 740

            Column {
                anchors { fill: parent; margins: 44 }

                WeeklyFigure { id: played; width: parent.width; words: WeeklyTexts.games }
                WeeklyFigure { id: winRate; width: parent.width; words: WeeklyTexts.winRate }
                WeeklyFigure {
                    id: change
                    width: parent.width
                    height: 72
                    words: WeeklyTexts.change
                    value.size: Theme.bodySize
                    color: panel.trend > 0 ? Theme.good : panel.trend < 0 ? Theme.bad : Theme.cream
                }
                WeeklyFigure { id: gammons; width: parent.width; words: WeeklyTexts.gammons }
                WeeklyFigure { id: backgammons; width: parent.width; words: WeeklyTexts.backgammons }
                WeeklyFigure { id: coins; width: parent.width; words: WeeklyTexts.coins; color: Theme.brass }
                WeeklyFigure { id: rating; width: parent.width; words: ProgressionTexts.rating }
            }
        }
        Card {
            anchors { left: games.right; leftMargin: Theme.gap; right: parent.right; top: parent.top; bottom: parent.bottom }

            Column {
                anchors { fill: parent; margins: 44 }

                WeeklySides {
                    width: parent.width
                    height: 72
                    words: ""
                    bold: false
                    own { words: WeeklyTexts.you; color: Theme.brass; size: Theme.bodySize }
                    rival { words: WeeklyTexts.rivals; color: Theme.brass; size: Theme.bodySize }
                }
                WeeklySides { id: pips; width: parent.width; words: WeeklyTexts.pipsRolled }
                WeeklySides { id: average; width: parent.width; words: WeeklyTexts.perRoll }
                WeeklySides { id: lost; width: parent.width; words: WeeklyTexts.lostPips }
                WeeklySides { id: hits; width: parent.width; words: WeeklyTexts.hits }
                Paragraph {
                    width: parent.width
                    height: 72
                    leading: true
                    size: Theme.captionSize
                    color: Theme.muted
                    words: WeeklyTexts.hitsOnline
                }
                Item {
                    width: parent.width
                    height: 96
                    LayoutMirroring.enabled: Language.rightToLeft
                    LayoutMirroring.childrenInherit: true

                    Heading {
                        anchors { left: parent.left; right: faces.left; verticalCenter: parent.verticalCenter }
                        leading: true
                        size: Theme.bodySize
                        words: WeeklyTexts.doubles
                    }
                    Row {
                        id: faces
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }

                        Repeater {
                            model: 6

                            Item {
                                required property int index

                                width: ownDoubles.faceColumn
                                height: 84
                                Picture { anchors.centerIn: parent; width: 76; height: 76; sprite: "dice/ivory_" + (index + 1) }
                            }
                        }
                    }
                }
                WeeklyDoubles { id: ownDoubles; width: parent.width; words: WeeklyTexts.you }
                WeeklyDoubles { id: rivalDoubles; width: parent.width; words: WeeklyTexts.rivals }
            }
        }
    }
}
