import QtQuick
import Dicehaven
import Dicehaven.Texts

// Another player as they show themselves: portrait, name and title, what they play with, and how they fare online.
Dialog {
    id: card

    property var rank: ({})
    property string cup
    property int league: 0
    property int division: 1
    property real progress: 0
    property int titleQuality: 0

    name: "playerCard"
    title: FriendsTexts.profile
    hideOn: ["Start_Game"]
    width: 1900
    height: 1120

    View {
        type: "SharedProfileView"
        property Item popup: card
        property Item levelText: level.value
        property Item avatarImage: avatar
        property Item checkerSetImage_Black: blackChecker
        property Item checkerSetImage_White: whiteChecker
        property Item diceSetImage_1: firstDie
        property Item diceSetImage_2: secondDie
        property list<Item> totals: [games.value, wins.value, gammons.value, backgammons.value]
        property Item flagImage: flag
    }

    // The portrait leads the line.
    Item {
        id: portrait
        anchors { left: card.body.left; top: card.body.top; bottom: card.body.bottom }
        LayoutMirroring.enabled: Language.rightToLeft
        width: 640

        AvatarFrame {
            id: avatar
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 300

            LeagueFrame { rank: card.rank }
        }
        Flag { id: flag; x: Language.fromStart(90, width, portrait.width); y: 250; width: 130 }
        NameLabel { id: nameText; y: 420; width: parent.width; size: 60 }
        Label { id: titleText; y: 510; width: parent.width; color: card.titleQuality > 0 ? Theme.brass : Theme.muted }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 620
            spacing: 20

            Picture { id: blackChecker; width: 120; height: 120 }
            Picture { id: whiteChecker; width: 120; height: 120 }
            Picture { id: firstDie; width: 110; height: 110; anchors.verticalCenter: parent.verticalCenter }
            Picture { id: secondDie; width: 110; height: 110; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Item {
        anchors { right: card.body.right; top: card.body.top; bottom: card.body.bottom }
        LayoutMirroring.enabled: Language.rightToLeft
        width: card.body.width - portrait.width - 60

        Card {
            id: leagueCard
            width: parent.width
            height: 330
            tone: "well"
            LayoutMirroring.enabled: false

            Picture { id: cupPicture; x: Language.fromStart(30, width, leagueCard.width); anchors.verticalCenter: parent.verticalCenter; width: 240; height: 240; sprite: card.cup }
            Label {
                id: leagueName
                x: Language.fromStart(300, width, leagueCard.width)
                y: 50
                width: leagueCard.width - 340
                leading: true
                size: Theme.headingSize
                bold: true
                color: Theme.brass
                words: FriendsTexts.leagues[card.league] ?? ""
            }
            Label {
                x: leagueName.x
                y: 140
                width: leagueName.width
                leading: true
                color: Theme.muted
                words: card.league === 5 ? FriendsTexts.place : FriendsTexts.division
            }
            Label {
                x: Language.fromStart(leagueCard.width - 200, width, leagueCard.width)
                y: 130
                width: 160
                size: Theme.headingSize
                bold: true
                words: card.division
            }
            ProgressBar { x: leagueName.x; y: 240; width: leagueName.width; fill: card.progress; visible: card.league !== 5 }
        }
        Grid {
            anchors { horizontalCenter: parent.horizontalCenter; top: leagueCard.bottom; topMargin: 50 }
            columns: 3
            columnSpacing: 60
            rowSpacing: 40
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Stat { id: level; width: 300; words: FriendsTexts.level }
            Stat { id: games; width: 300; words: FriendsTexts.games }
            Stat { id: wins; width: 300; words: LeaderboardTexts.wins }
            Stat { id: gammons; width: 300; words: LeaderboardTexts.gammons }
            Stat { id: backgammons; width: 300; words: LeaderboardTexts.backgammons }
        }
        ActionButton {
            id: addButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 560
            name: "playerCard:add"
            icon: "add_friend"
            words: FriendsTexts.add
            handler: "OnCardAddFriendClicked"
        }
    }
}
