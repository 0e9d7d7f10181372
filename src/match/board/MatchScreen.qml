import QtQuick
import Dicehaven
import Dicehaven.Texts

// The table during a match. Its places are named in MatchLayout.
Panel {
    id: screen

    required property ScoreScreen scoreScreen
    // The search, whose board opens where this screen's lies, on the same backdrop.
    required property Panel search
    // Dressed by the festival of the season.
    readonly property alias backdrop: backdrop
    // While the screen takes over from the search's opened board, its backdrop and its board, which show the same, stand
    // at once, and the search and the menu beneath them go at once. The seats and the controls fade in, and then the
    // checkers: each drawing of the fade draws again only what fades in it.
    property bool takesOver: false
    property real seatsIn: 1
    property real checkersIn: 1

    isPage: true
    showOn: ["Start_Game"]
    hideOn: ["Open_MainMenu"]
    hidesOnBack: false
    opacity: takesOver ? 1 : progress
    onShowStarted: {
        if (!search.visible || search.handOver < 1)
            return
        takesOver = true
        seatsIn = 0
        checkersIn = 0
        arrival.start()
    }
    onWentBack: exitQuestion.show()
    onHideStarted: {
        arrival.stop()
        takesOver = false
        seatsIn = 1
        checkersIn = 1
        exitQuestion.hide()
    }

    SequentialAnimation {
        id: arrival
        NumberAnimation { target: screen; property: "seatsIn"; to: 1; duration: screen.showDuration; easing.type: Easing.OutCubic }
        NumberAnimation { target: screen; property: "checkersIn"; to: 1; duration: screen.showDuration; easing.type: Easing.OutCubic }
        PropertyAction { target: screen; property: "takesOver"; value: false }
    }

    View {
        type: "BackgammonSerivce"
        property real turnTimer: 30
        property Item mainBoard: table.picture
        property Item air: table.air
        property Item hitEffect: table.hitEffect
        property Item undoEffect: table.undoEffect
        property var dirts: table.dirts.children

        property bool checkersDebugTexts: false
        property bool pointersDebugTexts: false

        // Test switches, read only in debug mode.
        property int dice1Forced: 0
        property int dice2Forced: 0
        property int firstTurn: 0
        property bool autoPlay: false
        property bool fastBotMatchmaking: false
        property bool noBots: false
        property bool unlimitedTurnTime: false
        property bool undoDebugTexts: false
        // A TestGameMode, by its number.
        property int testMode: 0
    }

    Backdrop { id: backdrop }

    Item {
        anchors.fill: parent
        opacity: screen.seatsIn

        PlayerCards { scoreScreen: screen.scoreScreen; search: screen.search }

        MatchArea {
            place: MatchLayout.diceLeft

            Row { id: diceLeft; anchors.centerIn: parent; spacing: 12 }
        }
        MatchArea {
            place: MatchLayout.mainAction

            RollButton { id: rollButton; visible: false }
        }

        MatchArea {
            place: MatchLayout.socialButtons

            RoundButton {
                x: 30
                name: "match:roomProperties"
                icon: "info"
                onTapped: roomProperties.visible = !roomProperties.visible

                View { type: "DebugItem" }
            }
            RoundButton { x: 30; y: 140; name: "match:stickers"; icon: "sticker"; event: "Open_Stickers" }
            MatchGiftButton { x: 190; y: 140 }
        }
    }

    BoardTable { id: table; x: MatchLayout.board.x; y: MatchLayout.board.y; corner: diceLeft; piecesOpacity: screen.checkersIn }

    Item {
        anchors.fill: parent
        opacity: screen.seatsIn

        SeatFigures { own: false }
        SeatFigures { own: true }
        UndoButton {}

        TurnControls {}

        // Between an action and the room's answer to it, no second one may start. Leaving stays possible.
        Item {
            id: clickProhibitor
            visible: false

            MatchArea { place: MatchLayout.board; Blocker {} }
            MatchArea { place: MatchLayout.sideAction; Blocker {} }
            MatchArea { place: MatchLayout.mainAction; Blocker {} }
        }

        MatchArea {
            place: MatchLayout.menuButtons

            RoundButton { x: 30; name: "match:exit"; icon: "exit"; onTapped: exitQuestion.show() }
            MatchSettings { x: 190 }
        }

        Stakes { id: stakes }
        // Over every other control of the board, the chat's among them, which their dim covers.
        StakeQuestions { id: stakeQuestions; z: 1 }
        RoomPropertiesView { id: roomProperties; x: MatchLayout.board.x + 20; y: MatchLayout.board.y + 20; visible: false }
        // Over the cube, which rests where the own bubble points.
        StickerBubbles {}
        MatchChat { id: chat }
        MatchFriendRequest { button: chat.friendRequestButton }
    }

    // What the match is played for, and the questions of a double.
    View {
        type: "BetView"
        property Item cube: stakes.cube
        property Item prize: stakes.prize
        property Item priceText: stakes.priceText
        property Item doubleButton: stakes.doubleButton
        property Item proposingPopup: stakeQuestions.proposingPopup
        property Item requestedPopup: stakeQuestions.requestedPopup
        property Item timer: stakeQuestions.timer
    }
    MessageDialog {
        id: exitQuestion
        name: "exit"
        title: BoardTexts.leaveTitle
        words: BoardTexts.leaveQuestion
        hideOn: ["Exit_Bet_Happened", "Open_ScoreScreen"]
        accept { words: BoardTexts.leave; tone: "madder"; handler: "OnExitGameClicked" }
        decline.words: BoardTexts.stay
    }
}
