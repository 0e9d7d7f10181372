import QtQuick
import Dicehaven
import Dicehaven.Texts

// The daily quests and the week's track: 700 points with a box at every hundred, the days and the time left, and the
// four quests of the day. It opens from the menu's button while the week runs, and once a day by itself.
Dialog {
    id: panel

    required property Item menuButton

    name: "weeklyQuests"
    title: WeeklyProgressTexts.title
    width: 2320
    height: 1300
    hideOn: ["Start_Game"]
    showHooks: Handler { name: "SetOnPanel"; argument: true }
    hideHooks: Handler { name: "SetOnPanel"; argument: false }

    View {
        type: "WeeklyProgressService"
        property list<Item> dailyQuestViews: [quest0, quest1, quest2, quest3]
        property list<Item> weeklyRewardViews: [box1, box2, box3, box4, box5, box6, box7]
        // By the day number modulo 7. Slots 1 to 3 of the week add up to 700 points; slot 0, for Plus members, is
        // extra. `quest` and `reward` name a MyDailyQuestType and a MyDailyRewardType.
        property var day: [
            [{ quest: "Login", amount: 1, reward: "ticket", rewardAmount: 2, xp: 25 },
             { quest: "PlayOnline", amount: 3, reward: "credit", rewardAmount: 150, xp: 30 },
             { quest: "WinOnline", amount: 2, reward: "credit", rewardAmount: 250, xp: 50 },
             { quest: "killCheckers", amount: 4, reward: "ticket", rewardAmount: 2, xp: 20 }],
            [{ quest: "Login", amount: 1, reward: "credit", rewardAmount: 200, xp: 25 },
             { quest: "killCheckers", amount: 3, reward: "ticket", rewardAmount: 2, xp: 25 },
             { quest: "FirstBlood", amount: 1, reward: "ticket", rewardAmount: 1, xp: 35 },
             { quest: "WinOnline", amount: 3, reward: "credit", rewardAmount: 300, xp: 40 }],
            [{ quest: "Login", amount: 1, reward: "ticket", rewardAmount: 2, xp: 25 },
             { quest: "WinOnline", amount: 1, reward: "credit", rewardAmount: 150, xp: 30 },
             { quest: "killCheckers", amount: 5, reward: "ticket", rewardAmount: 3, xp: 40 },
             { quest: "PlayOnline", amount: 4, reward: "credit", rewardAmount: 200, xp: 30 }],
            [{ quest: "Login", amount: 1, reward: "credit", rewardAmount: 200, xp: 25 },
             { quest: "PlayOnline", amount: 5, reward: "credit", rewardAmount: 250, xp: 30 },
             { quest: "WinOnline", amount: 2, reward: "credit", rewardAmount: 250, xp: 50 },
             { quest: "FirstBlood", amount: 2, reward: "ticket", rewardAmount: 2, xp: 20 }],
            [{ quest: "Login", amount: 1, reward: "ticket", rewardAmount: 2, xp: 25 },
             { quest: "FirstBlood", amount: 1, reward: "ticket", rewardAmount: 1, xp: 25 },
             { quest: "PlayOnline", amount: 5, reward: "credit", rewardAmount: 250, xp: 45 },
             { quest: "WinOnline", amount: 2, reward: "credit", rewardAmount: 200, xp: 30 }],
            [{ quest: "Login", amount: 1, reward: "credit", rewardAmount: 200, xp: 25 },
             { quest: "FirstBlood", amount: 1, reward: "ticket", rewardAmount: 1, xp: 30 },
             { quest: "WinOnline", amount: 3, reward: "credit", rewardAmount: 350, xp: 50 },
             { quest: "PlayOnline", amount: 3, reward: "credit", rewardAmount: 150, xp: 20 }],
            [{ quest: "Login", amount: 1, reward: "ticket", rewardAmount: 3, xp: 30 },
             { quest: "PlayOnline", amount: 4, reward: "credit", rewardAmount: 200, xp: 35 },
             { quest: "killCheckers", amount: 6, reward: "ticket", rewardAmount: 3, xp: 35 },
             { quest: "WinOnline", amount: 3, reward: "credit", rewardAmount: 300, xp: 30 }]
        ]
    }
    View {
        type: "WeeklyProgressView"
        property Item weeklyProgressUiPopup: panel
        property Item weeklyProgressButton: panel.menuButton
        property Item coinsTransform: coinsAnchor
        property list<Item> floatingExpEffects: [point0, point1, point2, point3, point4]
        property Item floatingExpsDest: pointsMark
        property color timeColour: Theme.cream
    }

    // The week.
    Item {
        id: week
        x: panel.body.x
        y: panel.body.y
        width: panel.body.width
        height: 350

        Card { anchors.fill: parent; tone: "well" }

        Row {
            x: Language.fromStart(36, width, week.width)
            y: 14
            spacing: 18
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Picture { id: pointsMark; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; sprite: "weekly/points" }
            Label { id: weeklyProgressText; anchors.verticalCenter: parent.verticalCenter; width: 300; size: 56; bold: true; color: Theme.brass; words: "0/700"; horizontalAlignment: Language.rightToLeft ? Text.AlignRight : Text.AlignLeft }
        }
        Row {
            x: Language.fromStart(week.width - width - 36, width, week.width)
            y: 24
            spacing: 36
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Row {
                spacing: 12
                layoutDirection: parent.layoutDirection

                Icon { anchors.verticalCenter: parent.verticalCenter; icon: "calendar"; size: 56; color: Theme.muted }
                Label { id: remainingDays; anchors.verticalCenter: parent.verticalCenter; width: 190; size: 40; bold: true; leading: true }
            }
            Row {
                spacing: 12
                layoutDirection: parent.layoutDirection

                Icon { anchors.verticalCenter: parent.verticalCenter; icon: "clock"; size: 56; color: Theme.muted }
                // A clock reads the same way in every language.
                Label { id: remainingTimeText; anchors.verticalCenter: parent.verticalCenter; width: 200; size: 40; bold: true; words: "--:--:--"; horizontalAlignment: Language.rightToLeft ? Text.AlignRight : Text.AlignLeft }
            }
        }

        // The bar, with a box at each hundred points: the seventh at its end.
        Item {
            id: track
            x: 110
            y: 122
            width: week.width - 220
            height: 196

            function at(milestone) { return Language.fromStart(width * milestone / 7 - 75, 150, width) }

            ProgressBar { id: slider; y: 57; width: track.width; height: 36 }
            WeeklyRewardBox { id: box1; milestone: 1; x: track.at(1) }
            WeeklyRewardBox { id: box2; milestone: 2; x: track.at(2) }
            WeeklyRewardBox { id: box3; milestone: 3; x: track.at(3) }
            WeeklyRewardBox { id: box4; milestone: 4; x: track.at(4) }
            WeeklyRewardBox { id: box5; milestone: 5; x: track.at(5) }
            WeeklyRewardBox { id: box6; milestone: 6; x: track.at(6) }
            WeeklyRewardBox { id: box7; milestone: 7; x: track.at(7) }
        }
    }

    // The day: ready ones first, claimed ones last.
    Column {
        id: quests
        x: panel.body.x
        anchors { top: week.bottom; topMargin: 44 }
        spacing: 18

        DailyQuestRow { id: quest0; slot: 0 }
        DailyQuestRow { id: quest1; slot: 1 }
        DailyQuestRow { id: quest2; slot: 2 }
        DailyQuestRow { id: quest3; slot: 3 }
    }
    StatusNote {
        anchors.centerIn: undefined
        anchors { horizontalCenter: parent.horizontalCenter; top: week.bottom; topMargin: 140 }
        status: quest0.visible ? "" : "empty"
        emptyIcon: "wifi_off"
        emptyWords: WeeklyProgressTexts.waiting
    }

    Item { id: coinsAnchor; anchors.centerIn: parent; width: 1; height: 1 }

    // The points of a claim, which fly from its row to the week's mark.
    Item {
        id: floatingExpsParent
        width: 0
        height: 0

        Picture { id: halo; x: -110; y: -110; width: 220; height: 220; sprite: "ui/glow"; color: Theme.good; opacity: 0 }
        Picture { id: point0; x: -32; y: -32; width: 64; height: 64; sprite: "weekly/points"; visible: false }
        Picture { id: point1; x: -32; y: -32; width: 64; height: 64; sprite: "weekly/points"; visible: false }
        Picture { id: point2; x: -32; y: -32; width: 64; height: 64; sprite: "weekly/points"; visible: false }
        Picture { id: point3; x: -32; y: -32; width: 64; height: 64; sprite: "weekly/points"; visible: false }
        Picture { id: point4; x: -32; y: -32; width: 64; height: 64; sprite: "weekly/points"; visible: false }

        ClipPlayer {
            id: floatingExpsAnimator

            Clip {
                name: "Weekly_Quest_XP"
                ClipEvent { handler: "showFloatingXpEffectsEnumerator" }
                NumberAnimation { target: halo; property: "opacity"; from: 0; to: 0.9; duration: 120 }
                NumberAnimation { target: halo; property: "opacity"; to: 0; duration: 380; easing.type: Easing.InQuad }
            }
        }
    }
}
