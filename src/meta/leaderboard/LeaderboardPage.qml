import QtQuick
import Dicehaven
import Dicehaven.Texts

// The best ten by one statistic, and the player's own place.
Page {
    id: page

    property bool showsOnline: true
    property bool isLoading: false
    // The tab whose list is shown; -1 until one has loaded.
    property int shownPage: -1
    // The tab last asked for, which stays lit when its list cannot be had.
    property int chosenPage: -1
    property var entries: []
    property var ownEntry: ({})

    // In the order in which swipes pass them.
    readonly property var tabs: [
        { index: 4, online: true, name: "onlineWins", icon: "trophies", words: LeaderboardTexts.wins },
        { index: 7, online: true, name: "rating", icon: "crown", words: ProgressionTexts.rating },
        { index: 5, online: true, name: "onlineGammons", icon: "flame", words: LeaderboardTexts.gammons },
        { index: 6, online: true, name: "onlineBackgammons", icon: "bolt", words: LeaderboardTexts.backgammons },
        { index: 0, online: false, name: "offlineWins", icon: "trophies", words: LeaderboardTexts.wins },
        { index: 1, online: false, name: "coins", icon: "star8", words: LeaderboardTexts.coins },
        { index: 2, online: false, name: "offlineGammons", icon: "flame", words: LeaderboardTexts.gammons },
        { index: 3, online: false, name: "offlineBackgammons", icon: "bolt", words: LeaderboardTexts.backgammons }
    ]
    readonly property var shownTab: tabs.find(tab => tab.index === shownPage)
    // A list is never left standing under the other section's tabs.
    readonly property bool hasList: shownTab !== undefined && shownTab.online === showsOnline

    name: "leaders"
    title: LeaderboardTexts.title
    showOn: ["Open_Leaderboard"]
    hideOn: ["Close_Leaderboard", "Start_Game"]
    showHooks: Handler { name: "OnSectionClicked"; argument: true }
    enterHooks: Handler { name: "SetMyPage"; argument: 1007 }

    View { type: "LeaderboardView" }

    // The tabs stand on the side where a line begins.
    Column {
        id: choices
        x: Language.rightToLeft ? page.body.x + page.body.width - width : page.body.x
        y: page.body.y
        spacing: 24

        Row {
            anchors.right: Language.rightToLeft ? parent.right : undefined
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 16
            bottomPadding: 24

            LeaderboardSection { name: "leaders:online"; online: true; showsOnline: page.showsOnline; words: ProgressionTexts.online }
            LeaderboardSection { name: "leaders:offline"; online: false; showsOnline: page.showsOnline; words: ProgressionTexts.offline }
        }
        Repeater {
            model: page.tabs

            Tab {
                required property var modelData

                index: modelData.index
                width: 596
                height: 132
                name: "leaders:" + modelData.name
                icon: modelData.icon
                words: modelData.words
                handler: "OnLeaderboardClickedAction"
                selected: (page.hasList ? page.shownPage : page.chosenPage) === index
                visible: modelData.online === page.showsOnline
            }
        }
    }
    Picture { anchors { horizontalCenter: choices.horizontalCenter; bottom: page.body.bottom } width: 360; height: 360; sprite: "leagues/cup_gold" }

    Item {
        anchors {
            fill: page.body
            leftMargin: Language.rightToLeft ? 0 : choices.width + 48
            rightMargin: Language.rightToLeft ? choices.width + 48 : 0
        }

        Grid {
            id: places

            // A short list stands in one column across the whole width; a second begins at the sixth place.
            readonly property int columnCount: page.entries.length > rows ? 2 : 1

            width: parent.width
            rows: 5
            flow: Grid.TopToBottom
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
            spacing: 20
            visible: page.hasList

            Repeater {
                model: 10

                LeaderboardRow {
                    required property int index

                    width: (places.width - places.spacing * (places.columnCount - 1)) / places.columnCount
                    entry: page.entries[index] ?? ({})
                    countsCoins: page.shownPage === 1
                    visible: index < page.entries.length
                }
            }
        }
        StatusNote {
            status: page.hasList ? (page.entries.length > 0 ? "" : "empty") : page.isLoading ? "loading" : "failed"
            emptyIcon: "leaders"
            emptyWords: LeaderboardTexts.nobodyYet
            retryHandler: "OnRetryClicked"
        }

        Item {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 232
            visible: page.hasList

            Caption { width: parent.width; words: LeaderboardTexts.yourPlace }
            LeaderboardRow {
                id: ownRow
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 1200
                entry: page.ownEntry
                countsCoins: page.shownPage === 1
                visible: entry.isOwn === true
            }
            Card {
                anchors.fill: ownRow
                tone: "well"
                visible: !ownRow.visible

                Label { anchors { fill: parent; margins: 40 } color: Theme.muted; words: LeaderboardTexts.notPlaced }
            }
        }
    }
}
