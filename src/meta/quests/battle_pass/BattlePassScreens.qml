import QtQuick
import Dicehaven
import Dicehaven.Texts

// The battle pass: its page, the points bar that slides in whenever points come, the four seasons' introductions and
// the toast of a quest's count; and the pictures with which each season dresses the rest of the game.
Item {
    id: screens

    // What the season dresses outside these screens.
    required property Item menuButton
    required property Item mainMenuBackground
    required property Item matchMakingBackground
    required property Item ingameBackground
    required property Item questsPopup
    // Screens whose own layers take the points bar and its stars, under their pop-ups and clear of what they show:
    // items over the canvas, each with `barIn`, where the bar's middle stands, `barOut`, whence it slides, and
    // `barScale`. Over any other screen the bar comes in here, at `globalBarIn`.
    property list<Item> stages
    // While a match's board is in sight: its own questions stand in the middle of the board, so the toast goes low.
    property bool overBoard: false
    // The pass's page, which the unlock window of a festival's item opens.
    readonly property Item passPage: page

    anchors.fill: parent

    View {
        type: "BattlePassView"
        property Item mainPopup: page
        property Item generalProgressParent: bar
        property Item generalProgressBar: barFill
        property Item generalProgressBarText: barText
        property Item currentLevelText: barLevel.label
        property list<Item> experienceStars: [star0, star1, star2, star3, star4, star5, star6, star7, star8, star9]
        // Centres on the canvas.
        property point globalBarIn: Qt.point(1280, 300)
        property point globalBarOut: Qt.point(1280, -120)
        property point globalBarInPopup: Qt.point(1280, 290)
        property point globalBarOutPopup: Qt.point(1280, -120)
        property Item starsDestination: barLevel
        property list<Item> barStages: screens.stages
        property Item barHome: screens
        property real xpBarTextChangeDuration: 0.2
        property Item rewardsList: rewards
        property Component levelPanel: levelPanel
        property Item progressHandle: handle
        property list<Item> freeSignObjects: [freeSign]
        property list<Item> premiumSignObjects: [premiumSign]
        property list<Item> loadingObjects: [loading]
        property Item handleText: price.label
        property Item expirationText: ends.label
        property Item compObject: completed
        property Item compObjectQuestsPanel: questsCompleted
        property Item menuButton: screens.menuButton
        property list<Item> newQuestObjects: [newQuests]
        property Item questProgressText: toast
        property Item questProgressCount: toastCount
        property Item questDescription: toastWords
        property Item questsPopup: screens.questsPopup
        property Item mainMenuBackground: screens.mainMenuBackground
        property Item matchMakingBackground: screens.matchMakingBackground
        property Item ingameBackground: screens.ingameBackground
        property Item headerText: page.heading
        property list<Item> noneObjects
        property list<Item> noNoneObjects: [seasonScene]
        property list<Item> christmasObjects: [introChristmasButton]
        property list<Item> summerObjects: [introSummerButton]
        property list<Item> fallObjects: [introFallButton]
        property list<Item> springObjects: [introSpringButton]
        property Item pageBackgroundChristmas: backgroundChristmas
        property Item pageBackgroundSummer: backgroundSummer
        property Item pageBackgroundFall: backgroundFall
        property Item pageBackgroundSpring: backgroundSpring
        property Item introductionChristmas: introChristmas
        property Item introductionSummer: introSummer
        property Item introductionFall: introFall
        property Item introductionSpring: introSpring
        // By season, then by picture. Without a season the festival table wears its first look, and the screens their
        // own walls.
        property var themeSprites: [
            {
                season: "Default",
                MaiMenu: "backgrounds/hall", MatchMaking: "backgrounds/night", Ingame: "backgrounds/night",
                Festival_BoardLeft: "board/pomegranate", Festival_BoardRight: "board/pomegranate",
                Festival_BoardDoor: "board/pomegranate_door", Festival_BoardFull_Menu: "board/pomegranate_menu",
                Festival_BoardFull_Ingame: "board/pomegranate"
            },
            {
                season: "Christmas",
                MaiMenu: "backgrounds/hall_christmas", MatchMaking: "backgrounds/night_christmas",
                Ingame: "backgrounds/night_christmas",
                Festival_BoardLeft: "board/festival_christmas", Festival_BoardRight: "board/festival_christmas",
                Festival_BoardDoor: "board/festival_christmas_door",
                Festival_BoardFull_Menu: "board/festival_christmas_menu",
                Festival_BoardFull_Ingame: "board/festival_christmas"
            },
            {
                season: "Fall",
                MaiMenu: "backgrounds/hall_fall", MatchMaking: "backgrounds/night_fall", Ingame: "backgrounds/night_fall",
                Festival_BoardLeft: "board/festival_fall", Festival_BoardRight: "board/festival_fall",
                Festival_BoardDoor: "board/festival_fall_door", Festival_BoardFull_Menu: "board/festival_fall_menu",
                Festival_BoardFull_Ingame: "board/festival_fall"
            },
            {
                season: "Spring",
                MaiMenu: "backgrounds/hall_spring", MatchMaking: "backgrounds/night_spring",
                Ingame: "backgrounds/night_spring",
                Festival_BoardLeft: "board/festival_spring", Festival_BoardRight: "board/festival_spring",
                Festival_BoardDoor: "board/festival_spring_door", Festival_BoardFull_Menu: "board/festival_spring_menu",
                Festival_BoardFull_Ingame: "board/festival_spring"
            },
            {
                season: "Summer",
                MaiMenu: "backgrounds/hall_summer", MatchMaking: "backgrounds/night_summer",
                Ingame: "backgrounds/night_summer",
                Festival_BoardLeft: "board/festival_summer", Festival_BoardRight: "board/festival_summer",
                Festival_BoardDoor: "board/festival_summer_door", Festival_BoardFull_Menu: "board/festival_summer_menu",
                Festival_BoardFull_Ingame: "board/festival_summer"
            }
        ]
    }
    Component { id: levelPanel; BattlePassLevelPanel {} }

    Page {
        id: page

        name: "battlePass"
        showOn: ["Open_BattlePass"]
        hideOn: ["Start_Game"]
        showHooks: Handler { name: "OnBattlePassPanel"; argument: true }
        hideHooks: Handler { name: "OnBattlePassPanel"; argument: false }

        // The season's scene behind the page, dimmed so that the cards stand out.
        Item {
            id: seasonScene
            anchors.fill: parent
            z: -1
            visible: false

            BattlePassBackground { id: backgroundChristmas; season: "christmas" }
            BattlePassBackground { id: backgroundFall; season: "fall" }
            BattlePassBackground { id: backgroundSpring; season: "spring" }
            BattlePassBackground { id: backgroundSummer; season: "summer" }
        }

        // The season's end and the two tracks' marks, clear of the points bar in the middle.
        Row {
            id: topRow
            x: Language.fromStart(page.body.x, width, page.width)
            y: page.body.y + 30
            spacing: 28
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Pill { id: ends; anchors.verticalCenter: parent.verticalCenter; width: 400; height: 96; tone: "well"; words: "----/--/--" }
            Icon { anchors.verticalCenter: parent.verticalCenter; icon: "calendar"; size: 64; color: Theme.muted }
        }
        Row {
            x: Language.fromStart(page.width - page.body.x - width, width, page.width)
            y: page.body.y + 18
            spacing: 24
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            ActionButton {
                name: "battlePass:free"
                width: 300
                tone: "night"
                icon: "gift"
                words: BattlePassTexts.free
                handler: "OnBattlePassFreeIconClicked"
                Icon { id: freeSign; anchors { right: parent.right; top: parent.top; margins: -10 } icon: "check"; size: 52; color: Theme.good; visible: false }
            }
            ActionButton {
                name: "battlePass:premium"
                width: 340
                tone: "turquoise"
                icon: "crown"
                words: BattlePassTexts.premium
                handler: "OnBattlePassPremiumIconClicked"
                Icon { id: premiumSign; anchors { right: parent.right; top: parent.top; margins: -10 } icon: "check"; size: 52; color: Theme.good; visible: false }
            }
        }

        // The two tracks, premium above free, and the strip of their rewards.
        Column {
            id: trackNames
            x: Language.fromStart(page.body.x, width, page.width)
            y: page.body.y + 200
            spacing: 40

            BattlePassTrackName { icon: "crown"; words: BattlePassTexts.premium; tone: "turquoise" }
            BattlePassTrackName { icon: "gift"; words: BattlePassTexts.free; tone: "night" }
        }
        SnapList {
            id: rewards
            name: "battlePass:rewards"
            x: Language.rightToLeft ? page.body.x : page.body.x + trackNames.width + Theme.gap
            y: page.body.y + 170
            width: page.body.width - trackNames.width - Theme.gap
            height: 820
            clip: true
            panelWidth: 300
            spacing: 30
            restsAtStart: true
            // The level stars on the cards' corners, and the mark of level 0 on the first card's edge.
            inset: 48
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        }
        // The mark of the current level; it moves onto the premium card of that level.
        Item {
            id: handle
            width: 90
            height: 90
            opacity: 0

            // Its view places its centre from the side where lines begin, on the boundary between the level reached and
            // the next; a change of side turns it over.
            Connections {
                target: Language
                function onRightToLeftChanged() { if (handle.parent) handle.x = handle.parent.width - handle.x - handle.width }
            }
            View { type: "BattlePassProgressHandle"; property Item scrollList: rewards; property point localPos: Qt.point(315, 328) }
            Picture { anchors.centerIn: parent; width: 84; height: 84; sprite: "ui/level_star" }
            Icon { anchors.centerIn: parent; icon: "pin"; size: 44; color: Theme.ink }
        }

        // Below the strip: a level for tickets, and the day's quests.
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
            spacing: 60
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            // The price of a level in tickets follows its button, where the line goes on.
            Item {
                width: levelUp.width + (price.visible ? 24 + price.width : 0)
                height: levelUp.height

                ActionButton {
                    id: levelUp
                    x: Language.fromStart(0, width, parent.width)
                    name: "battlePass:levelUp"
                    width: 620
                    icon: "up"
                    words: BattlePassTexts.levelUp
                    handler: "OnLevelUpHandleClicked"
                    visible: !completed.visible
                }
                Pill {
                    id: price
                    x: Language.fromStart(levelUp.width + 24, width, parent.width)
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200
                    tone: "well"
                    sprite: "ui/ticket"
                    visible: levelUp.visible
                }
                Pill { id: completed; anchors.centerIn: parent; width: 620; tone: "brass"; words: BattlePassTexts.completed; visible: false }
            }
            ActionButton {
                name: "battlePass:quests"
                width: 520
                tone: "brass"
                icon: "quests"
                words: BattlePassTexts.quests
                event: "Open_BattlePassQuests"
                Badge { id: newQuests; anchors { right: parent.right; top: parent.top } visible: false }
                Icon { id: questsCompleted; anchors { left: parent.left; top: parent.top; margins: -12 } icon: "check"; size: 52; color: Theme.good; visible: false }
            }
            // The season's introduction, again.
            Item {
                width: 132
                height: 132
                RoundButton { id: introChristmasButton; anchors.fill: parent; name: "battlePass:intro"; icon: "info"; event: "Open_BpIntro_Christmas"; visible: false }
                RoundButton { id: introFallButton; anchors.fill: parent; name: "battlePass:intro"; icon: "info"; event: "Open_BpIntro_Fall"; visible: false }
                RoundButton { id: introSpringButton; anchors.fill: parent; name: "battlePass:intro"; icon: "info"; event: "Open_BpIntro_Spring"; visible: false }
                RoundButton { id: introSummerButton; anchors.fill: parent; name: "battlePass:intro"; icon: "info"; event: "Open_BpIntro_Summer"; visible: false }
            }
        }

        // While a purchase is on its way.
        Item {
            id: loading
            anchors.fill: parent
            visible: false
            opacity: 0

            Blocker { anchors.fill: parent }
            Spinner { anchors.centerIn: parent }
        }
    }

    // The points bar: the level on its star, where the stars fly, and the points of the level.
    Card {
        id: bar
        width: 1000
        height: 150
        tone: "lit"

        LevelStar { id: barLevel; x: Language.fromStart(24, width, bar.width); anchors.verticalCenter: parent.verticalCenter; width: 120 }
        ProgressBar { id: barFill; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: Language.rightToLeft ? -50 : 50 } y: 38; width: 740; height: 36 }
        Label { id: barText; anchors { horizontalCenter: barFill.horizontalCenter; top: barFill.bottom; topMargin: 4 } width: 400; size: 40; bold: true; words: "0/100" }
    }
    // The burst that flies to the bar's star.
    Picture { id: star0; x: 1000; y: 620; width: 90; height: 90; sprite: "ui/level_star" }
    Picture { id: star1; x: 1180; y: 560; width: 70; height: 70; sprite: "ui/level_star" }
    Picture { id: star2; x: 1360; y: 640; width: 90; height: 90; sprite: "ui/level_star" }
    Picture { id: star3; x: 1520; y: 700; width: 70; height: 70; sprite: "ui/level_star" }
    Picture { id: star4; x: 920; y: 780; width: 70; height: 70; sprite: "ui/level_star" }
    Picture { id: star5; x: 1100; y: 740; width: 110; height: 110; sprite: "ui/level_star" }
    Picture { id: star6; x: 1300; y: 800; width: 80; height: 80; sprite: "ui/level_star" }
    Picture { id: star7; x: 1460; y: 860; width: 100; height: 100; sprite: "ui/level_star" }
    Picture { id: star8; x: 1040; y: 920; width: 80; height: 80; sprite: "ui/level_star" }
    Picture { id: star9; x: 1240; y: 960; width: 70; height: 70; sprite: "ui/level_star" }

    // A quest's count, for a moment, wherever the player is; over a match's board it stands low, below the questions
    // in the board's middle, which a count often comes with (a double thrown, and the cube offered).
    Card {
        id: toast
        property real xScale: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: screens.overBoard ? 1190 : 460
        width: 1300
        height: 170
        tone: "lit"
        transform: Scale { origin.x: toast.width / 2; xScale: toast.xScale }

        Icon { x: Language.fromStart(36, width, toast.width); anchors.verticalCenter: parent.verticalCenter; icon: "quests"; size: 80; color: Theme.brass }
        Label { id: toastWords; x: Language.fromStart(140, width, toast.width); anchors.verticalCenter: parent.verticalCenter; width: 880; size: 44; leading: true }
        Label { id: toastCount; x: Language.fromStart(toast.width - 36 - width, width, toast.width); anchors.verticalCenter: parent.verticalCenter; width: 200; size: 56; bold: true; color: Theme.brass }
    }

    BattlePassIntroduction {
        id: introChristmas
        season: "Christmas"
        title: BattlePassTexts.christmasFestival
        words: BattlePassTexts.introChristmas
        switchHandler: "OnDoNotShowThisPanelClicked_Winter"
        prizes: ["avatars/woodsman", "checkers/frost_white", "dice/starlight_6"]
    }
    BattlePassIntroduction {
        id: introFall
        season: "Fall"
        title: BattlePassTexts.fallFestival
        words: BattlePassTexts.introFall
        switchHandler: "OnDoNotShowThisPanelClicked_Fall"
        prizes: ["avatars/fox", "checkers/pomegranate_white", "dice/sandalwood_6"]
    }
    BattlePassIntroduction {
        id: introSpring
        season: "Spring"
        title: BattlePassTexts.springFestival
        words: BattlePassTexts.introSpring
        switchHandler: "OnDoNotShowThisPanelClicked_Spring"
        prizes: ["avatars/spring_maiden", "checkers/almond_blossom_white", "dice/blossom_6"]
    }
    BattlePassIntroduction {
        id: introSummer
        season: "Summer"
        title: BattlePassTexts.summerFestival
        words: BattlePassTexts.introSummer
        switchHandler: "OnDoNotShowThisPanelClicked_Summer"
        prizes: ["avatars/sailor", "checkers/sunflower_white", "dice/firuzeh_6"]
    }
}
