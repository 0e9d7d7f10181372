import QtQuick
import Dicehaven
import Dicehaven.Texts

// The end of a match: the rival on the left, the player on the right, the bartender between them.
Panel {
    id: screen

    readonly property alias leftSide: leftSide.seat
    readonly property alias rightSide: rightSide.seat
    readonly property alias seatOneFace: seatOneFace
    readonly property alias seatTwoFace: seatTwoFace
    readonly property alias passStage: passStage
    readonly property alias levelUpBurst: levelUpBurst
    // Each goes from 0 to 1 as the screen plays.
    property real arrived: 0
    property real judged: 0

    isPage: true
    showOn: ["Open_ScoreScreen"]
    hideOn: ["Open_MainMenu", "Rematch", "Start_Game"]
    backEvent: "Open_MainMenu"
    showDuration: 600
    showHooks: Handler { name: "OnScoreScreen"; argument: true }
    hideHooks: Handler { name: "OnScoreScreen"; argument: false }
    onWentBack: leave.send()

    View {
        type: "ScoreScreenView"
        property list<Item> badges: [normalBadge, gammonBadge, backgammonBadge]
        property Item bartender: niche.bartender
        property Item myWinBorder: rightSide.halo
        property Item opWinBorder: leftSide.halo
    }
    View { type: "AfterGameResetHandler" }
    View {
        type: "CurrentBoardSharedView"
        property list<Item> onlineOnly: [rematch]
        property list<Item> offlineOnly
    }
    Handler { id: leave; name: "OnMainMenuClickedFromScoreScreen" }

    Backdrop {}
    // A level gained bursts from the experience bar behind the cards and the buttons, which stay in sight.
    Firework { id: levelUpBurst; x: rightSide.x + rightSide.width / 2; y: ownNotes.y + xpPlace.y + xpPlace.height / 2; colors: [Theme.brass, Theme.cream]; count: 28; distance: 280 }
    // Prizes and tickets fly here, clear of the title and of the rank that parks in the other corner.
    PurseCounters { x: 44; y: 46; opacity: screen.arrived }

    Item {
        y: 60 - 120 * (1 - screen.arrived)
        width: parent.width
        opacity: screen.arrived

        Heading { id: winHeader; width: parent.width; size: 128; words: FlowTexts.won }
        Heading { id: loseHeader; width: parent.width; size: 128; color: Theme.cream; words: FlowTexts.lost }
    }
    Item {
        x: screen.width / 2
        y: 310
        scale: screen.judged

        WinBadge { id: normalBadge; words: FlowTexts.normalWin }
        WinBadge { id: gammonBadge; tone: "brass"; words: FlowTexts.gammon }
        WinBadge { id: backgammonBadge; tone: "madder"; words: FlowTexts.backgammon }
    }

    ScoreSide { id: leftSide; x: 240 - 300 * (1 - screen.arrived); opacity: screen.arrived }
    ScoreSide { id: rightSide; x: screen.width - width - leftSide.x; opacity: screen.arrived }
    // A name takes the width of its card.
    PlayerFace { id: seatOneFace; parent: rightSide.seat; nameWidth: rightSide.room; shownScale: rightSide.seatScale }
    PlayerFace { id: seatTwoFace; parent: leftSide.seat; nameWidth: leftSide.room; shownScale: leftSide.seatScale }

    // He ends level with the cards, which leaves the row under them to the pop-ups.
    BartenderNiche { id: niche; anchors.horizontalCenter: parent.horizontalCenter; y: 372; scale: 0.78; transformOrigin: Item.Top }

    // The way out first, in the language's direction: the sides above keep their seats.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1246
        spacing: 48
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        ActionButton {
            name: "score:menu"
            height: 144
            tone: "night"
            icon: "home"
            words: FlowTexts.menu
            handler: "OnMainMenuClickedFromScoreScreen"
            event: "Open_MainMenu"
        }
        Item {
            id: nextMatchButton
            width: 620
            height: 144

            ActionButton {
                name: "score:next"
                anchors.fill: parent
                icon: "play"
                words: FlowTexts.newMatch
                handler: "OnNextMatchClicked"

                View { type: "AutoButtonClicker"; property bool clickOnEnable: true; property real clickAfter: 3 }
            }
        }
        Item {
            id: rematch
            width: rematchButton.visible ? rematchButton.width : 0
            height: 144

            ActionButton {
                id: rematchButton
                name: "score:rematch"
                width: 560
                height: 144
                tone: "turquoise"
                icon: "refresh"
                words: FlowTexts.rematch
                handler: "OnSendClicked"
                visible: false

                View { type: "AutoButtonClicker"; property bool clickOnEnable: true; property real clickAfter: 3 }
            }
        }
    }

    Rectangle { id: dimmer; anchors.fill: parent; color: "black"; opacity: 0; visible: false }
    // What the match did for the player stands framed under the player's own card, whoever won: the weekly points, once
    // they come, above the level, which makes room for them. The rival's card has nothing under it, and the battle
    // pass's points bar comes in between.
    Card {
        id: ownNotes
        x: rightSide.x + (rightSide.width - width) / 2
        y: 1072
        width: 620
        height: 158
        tone: "night"
        opacity: screen.arrived

        WeeklyPointsNote { id: weeklyPoints; x: 32; y: 10; width: parent.width - 2 * x; resultShown: screen.judged >= 1 }
        ExperienceBar { id: xpPlace; x: 32; y: 29 + 49 * weeklyPoints.shown; width: parent.width - 2 * x; height: 100 - 30 * weeklyPoints.shown }
    }
    // The battle pass's points bar comes in here, in the room between the cards' row and the buttons, beside the
    // player's notes, and its stars fly down to it from the middle; the rematch's questions cover both.
    Item {
        id: passStage

        property point barIn: Qt.point(1280, 1147)
        property point barOut: Qt.point(1280, 1600)
        property real barScale: 0.85

        anchors.fill: parent
    }
    // Over the experience bar, which the dialogs' corners reach, and over the dimmer, since a question from the rival
    // does not wait for the rank; under the rank itself.
    RematchControls { button: rematchButton; ownSide: rightSide; rivalSide: leftSide }
    Item { id: rankMiddle; x: 1280; y: 700 }
    Item { id: rankCorner; x: 2280; y: 170 }
    Particles { id: rankParticles; x: 1280; y: 700; sprites: ["ui/spark"]; colors: [Theme.brass, Theme.cream]; count: 48; size: 90; distance: 620; life: 1.2; emission: 1.2 }
    Card {
        id: rankPanel
        width: 1140
        height: 540
        tone: "lit"
        visible: false

        RatingBar { anchors.centerIn: parent; anchors.horizontalCenterOffset: Language.rightToLeft ? 16 : -16; showsChange: true }
    }


    ClipPlayer {
        id: animator

        Clip {
            name: "ScoreScreen_Start"
            PropertyAction { target: screen; property: "judged"; value: 0 }
            NumberAnimation { target: screen; property: "arrived"; from: 0; to: 1; duration: 700; easing.type: Easing.OutCubic }
        }
        Clip { name: "Self"; NumberAnimation { target: screen; property: "judged"; to: 1; duration: 600; easing.type: Easing.OutElastic } }
        Clip { name: "Opponent"; NumberAnimation { target: screen; property: "judged"; to: 1; duration: 350; easing.type: Easing.OutCubic } }
    }
}
