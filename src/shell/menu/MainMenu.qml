import QtQuick
import Dicehaven
import Dicehaven.Texts

// The hub: the tables in the middle, the player and the purse above them, the doors to everything else below.
Panel {
    id: menu

    // What is in sight only while no match is sought or played.
    readonly property alias hub: hub
    readonly property alias profileChip: profileChip
    readonly property alias dailyRewardButton: dailyRewardButton
    readonly property alias dailyRewardHand: dailyRewardHand
    readonly property alias remindersButton: remindersButton
    // What the calendar shows: a mini festival's prizes, the festival's button and its mark on the boxes.
    readonly property alias nowruzButton: nowruzButton
    readonly property alias valentineButton: valentineButton
    readonly property alias chineseNewYearButton: chineseNewYearButton
    readonly property alias festiveButton: festiveButton
    readonly property alias boxesFestivalMark: boxesFestivalMark
    readonly property alias boxesButton: boxesButton
    readonly property alias plusButton: plusButton
    readonly property alias specialOfferButton: specialOfferButton
    readonly property alias achievementsSign: achievementsSign
    readonly property alias weeklyQuestsButton: weeklyQuestsButton
    readonly property alias battlePassButton: battlePassButton
    readonly property alias rateUsButton: rateUsButton
    // Dressed by the festival of the season.
    readonly property alias backdrop: backdrop
    required property Panel whatIsTurbo
    // The loading screen has gone.
    property bool hasArrived: false
    // Each goes from 0, out of sight, to 1.
    property real barsIn: 0
    property real tablesIn: 0
    // The top of the dock and of the round buttons beside it, high enough that the daily reward's disc stays clear of
    // the notes on saving and uploading in the corner below.
    readonly property real dockY: 1186

    isPage: true
    startsOpen: true
    hidesOnBack: false
    showOn: ["Open_MainMenu"]
    hideOn: ["Start_Game"]
    showHooks: Handler { name: "OnMenu"; argument: true }
    hideHooks: Handler { name: "OnMenu"; argument: false }
    enterHooks: [Handler { name: "OnEnterMenuNode" }, Handler { name: "ShowRateUs" }]

    // Outside the hub: the player is still on the menu while a match is sought.
    View {
        type: "MenuClass"
        property list<Item> itemsToTurnOffOnStart
        property string startingClipName: "Enter"
        property string exitingClipName: "Exit"
        property Item pandMain: pandMain
        property Item pandOut: pandOut
        property Item pandButton: pandButton
    }

    // The hall settles as the player comes back from a match.
    Item {
        width: parent.width
        height: parent.height + 40

        Backdrop { id: backdrop; sprite: "backgrounds/hall" }
        View {
            type: "CameraMover"
            property point outGamePosition: Qt.point(1280, 740)
            property point inGamePosition: Qt.point(1280, 700)
            property real duration: 0.6
        }
    }

    Item {
        id: hub
        anchors.fill: parent
        onVisibleChanged: if (visible && menu.hasArrived) menuAnimator.play("Enter")

        Item {
            id: tables
            y: 210 + (1 - menu.tablesIn) * 80
            width: parent.width
            height: 990
            opacity: menu.tablesIn

            TableList { whatIsTurbo: menu.whatIsTurbo }
        }

        Item {
            id: topBar
            x: 44
            y: 32 - (1 - menu.barsIn) * 240
            width: parent.width - 2 * x
            height: 160

            // The player where the line begins, the purse and the settings where it ends: mirrored where the language
            // reads from the right.
            Row {
                id: player
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                LayoutMirroring.enabled: Language.rightToLeft
                spacing: 20

                ProfileChip { id: profileChip }
                // The weekend offer, while there is one.
                SpecialOfferButton { id: specialOfferButton; anchors.verticalCenter: parent.verticalCenter }
            }
            Picture { anchors.centerIn: parent; width: 680; height: 170; sprite: "ui/logo" }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                LayoutMirroring.enabled: Language.rightToLeft
                spacing: 20

                PurseCounters { anchors.verticalCenter: parent.verticalCenter }
                RateUsButton { id: rateUsButton; anchors.verticalCenter: parent.verticalCenter }
                SettingsButton { anchors.verticalCenter: parent.verticalCenter }
            }
        }

        // The bell and what the calendar runs, down the side where the line begins, under the player: the week's quests
        // or a mini festival's prizes, and the festive button. They come and go with the tables.
        Column {
            id: events
            objectName: "events"
            // From the edge where the line begins.
            readonly property real inset: 64

            x: Language.fromStart(inset, width, parent.width)
            y: 250
            spacing: 28
            opacity: menu.tablesIn

            // What waits, above what the calendar runs.
            RemindersButton { id: remindersButton }
            WeeklyProgressButton { id: weeklyQuestsButton }
            MiniFestivalButton { id: nowruzButton; festival: "Nowruz"; picture: "festivals/nowruz" }
            MiniFestivalButton { id: valentineButton; festival: "Valentine"; picture: "festivals/valentine" }
            MiniFestivalButton { id: chineseNewYearButton; festival: "ChineseNewYear"; picture: "festivals/chinese_new_year" }
            FestiveButton { id: festiveButton }
            // The Pand panel's: once tapped, gone for the run.
            RoundButton {
                id: pandButton
                name: "pand"
                icon: "bulb"
                tone: "night"
                handler: "OnPandClicked"
                onTapped: pandSlide.to(pandIn)
            }
        }

        // The Pand panel, the menu's word of advice: a tip slides in beside its button from out of sight where the line
        // begins, goes back there at a tap, and is out of sight whenever the menu comes back. Its two places are of its
        // size, so that the menu, which puts its middle on the middle of the one out of sight, puts it there whole.
        Item { id: pandIn; x: Language.fromStart(events.inset + events.width + 32, pandMain.width, parent.width); y: events.y + pandButton.y + (pandButton.height - pandMain.height) / 2; width: pandMain.width; height: pandMain.height }
        Item { id: pandOut; x: Language.fromStart(-pandMain.width - 40, pandMain.width, parent.width); y: pandIn.y; width: pandMain.width; height: pandMain.height }
        PressButton {
            id: pandMain
            x: pandOut.x
            y: pandOut.y
            width: 1100
            height: 240
            name: "pand:panel"
            opacity: menu.tablesIn
            onTapped: pandSlide.to(pandOut)

            CardSkin { tone: "lit" }
            Row {
                anchors { fill: parent; margins: 36 }
                LayoutMirroring.enabled: Language.rightToLeft
                spacing: 32

                Icon { anchors.verticalCenter: parent.verticalCenter; icon: "bulb"; size: 110 }
                TipLine { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 142; height: parent.height; fitted: true }
            }
        }
        ParallelAnimation {
            id: pandSlide

            property Item target: pandIn

            function to(place) {
                target = place
                restart()
            }

            NumberAnimation { target: pandMain; property: "x"; to: pandSlide.target.x; duration: 420; easing.type: Easing.OutCubic }
            NumberAnimation { target: pandMain; property: "y"; to: pandSlide.target.y; duration: 420; easing.type: Easing.OutCubic }
        }

        Card {
            id: dockCard
            anchors.horizontalCenter: parent.horizontalCenter
            y: menu.dockY + (1 - menu.barsIn) * 260
            width: dock.width + 80
            height: 190
            visible: dock.children.length > 0

            // One DockButton for each page, in the language's direction.
            Row {
                id: dock
                x: 40
                layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                DockButton { name: "shop"; icon: "shop"; words: ShopTexts.shop; event: "Open_Shop" }
                BoxesDockButton { id: boxesButton; FestivalMark { id: boxesFestivalMark } }
                DockButton { name: "leaders"; icon: "leaders"; words: LeaderboardTexts.leaders; event: "Open_Leaderboard" }
                // The store build's online doors.
                // In the store's build they answer that they are closed.
                PublicChatRoomDockButton {}
                FriendsDockButton {}
                DockButton {
                    name: "achievements"; icon: "achievements"; words: AchievementTexts.achievements; event: "Open_Achievements"
                    Badge { id: achievementsSign; x: Language.rightToLeft ? parent.width / 2 - 26 - width : parent.width / 2 + 26; y: 4; visible: false }
                }
                DockButton { id: battlePassButton; name: "battlePass"; icon: "pass"; words: BattlePassTexts.pass; event: "Open_BattlePass"; visible: false }
            }
        }

        // Beside the dock, at its height, clear of the samovar and the cat: the daily reward where the line begins;
        // the videos, what is given and what Plus brings where it ends. Each feature puts its round buttons in one of
        // the two rows.
        Item {
            y: menu.dockY + (1 - menu.barsIn) * 260
            width: parent.width
            height: 190
            LayoutMirroring.enabled: Language.rightToLeft
            LayoutMirroring.childrenInherit: true

            Row {
                id: startCorner
                objectName: "startCorner"
                anchors { right: parent.horizontalCenter; rightMargin: dockCard.width / 2 + 40; verticalCenter: parent.verticalCenter }
                spacing: 24

                DailyRewardButton {
                    id: dailyRewardButton
                    PointingHand {
                        id: dailyRewardHand
                        x: dailyRewardButton.disc.x + (dailyRewardButton.disc.width - width) / 2
                        y: dailyRewardButton.disc.y - height
                    }
                }
            }
            Row {
                id: endCorner
                objectName: "endCorner"
                anchors { left: parent.horizontalCenter; leftMargin: dockCard.width / 2 + 40; verticalCenter: parent.verticalCenter }
                spacing: 24

                RoundButton { name: "videos"; icon: "video"; handler: "TestDailyVideoPopupOpener"; anchors.verticalCenter: parent.verticalCenter }
                GiftsButton {}
                PlusButton { id: plusButton }
            }
        }

        // A menu on its way out starts no second match.
        Blocker { visible: menuAnimator.currentClip === "Exit" }
    }

    ClipPlayer {
        id: menuAnimator

        Clip {
            name: "Enter"
            PropertyAction { target: menu; property: "hasArrived"; value: true }
            ParallelAnimation {
                NumberAnimation { target: menu; property: "barsIn"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
                NumberAnimation { target: menu; property: "tablesIn"; from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }
            }
        }
        Clip {
            name: "Exit"
            NumberAnimation { target: menu; properties: "barsIn,tablesIn"; to: 0; duration: 350; easing.type: Easing.InCubic }
            ClipEvent { handler: "OnExitAnimation" }
        }
    }
}
