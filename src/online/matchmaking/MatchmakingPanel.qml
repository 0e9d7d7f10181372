import QtQuick
import Dicehaven
import Dicehaven.Texts

// From the choice of a table until its board lies open: the search, the two players, and the opening of the board.
Panel {
    id: panel

    // Connecting, searching, waiting in a room, or matched.
    property int stage: 0
    // 0 while the players face each other over the closed board, 1 when the board has taken the match's place.
    property real handOver: 0
    // From 1 to 0 as the cards and the words fade where they stand, before the board moves: fading on their way out
    // over the board on its way, they had all of it drawn again under them in every frame.
    property real standing: 1
    // How far the two cards have lunged at each other.
    property real clash: 0
    // Dressed by the festival of the season.
    readonly property alias backdrop: backdrop
    // Where the seats' flags stand on the faces: the rival's on the left, the player's own on the right.
    readonly property alias leftFlag: rivalFace.flagAnchor
    readonly property alias rightFlag: ownFace.flagAnchor

    // Under the rival's card: the busy cover of the count down to the start shows none of its own.
    readonly property bool hasItsOwnTip: true

    isPage: true
    showOn: ["Open_PhotonAuthenticate"]
    hideOn: ["Start_Game", "CloseMatchmakingPanels"]
    hideDuration: 260
    hidesOnBack: false
    onWentBack: if (exitButton.visible) leave.send()

    View { type: "MultiPlayerView" }
    View {
        type: "MatchMakingAnimatorMono_Rw"
        property Item tableImageLeft: board.leftHalf
        property Item tableImageRight: board.rightHalf
        property Item tableImageMain: board.whole
        property Item tableImageDoor: board.door
    }
    Handler { id: leave; name: "OnExitMatchMakingClicked" }

    Backdrop { id: backdrop }
    // The rays lie within the circle of their square: held to the square upright, the turning one's corners, which are
    // clear, are not drawn again in every frame, nor what lies under them. Turning, they have all that lies in the
    // square drawn again in every frame, which the frames of the cards' meeting cannot afford beside their own: they
    // stand from the moment the rival is found. Standing, they are still drawn again under every spark and every card
    // that moves over them, which most of the drawings from the cards' meeting to the board's opening could not afford:
    // they go out as the cards meet and the sparks burst.
    Item {
        x: versus.x - width / 2
        y: versus.y - height / 2
        width: 1300
        height: width
        clip: true

        Halo { id: halo; anchors.fill: parent; opacity: 0.3; visible: opacity > 0; turns: panel.stage < 3 }
    }

    Item {
        readonly property real closedScale: 0.56
        // Closed, the board is only what lies right of its hinge.
        readonly property real closedX: 1280 - closedScale * (BoardGeometry.hinge + board.width) / 2
        readonly property real closedY: 660 - closedScale * board.height / 2

        x: closedX + (MatchLayout.board.x - closedX) * panel.handOver
        y: closedY + (MatchLayout.board.y - closedY) * panel.handOver
        scale: closedScale + (1 - closedScale) * panel.handOver
        transformOrigin: Item.TopLeft

        // The match's board lies on the table with this shadow: it comes as the lid settles flat, so that nothing
        // changes under the board when the match takes it over.
        Picture {
            anchors { fill: board; margins: -80 }
            sprite: "board/table_shadow"
            fit: Picture.Stretch
            opacity: Math.max(0, (board.openness - 0.97) / 0.03)
            visible: opacity > 0
        }
        OpeningBoard { id: board }
    }

    Item {
        anchors.fill: parent
        opacity: panel.standing

        Heading { id: headerText; x: 400; y: 56; width: 1760; size: 96 }
        Label { id: headerText2; x: 400; y: 186; width: 1760; color: Theme.muted }

        MatchmakingFace {
            id: rivalFace
            x: 250 + 110 * panel.clash
            y: 280
            known: !reel.visible

            // The strangers who might sit down.
            AvatarFrame {
                id: reel

                readonly property var faces: ["kaveh", "dancer", "captain", "grandmother", "student", "countess", "pasha", "florist"]
                property int turn: 0
                // Each face is decoded and cut round once, however long the search.
                readonly property bool keepsLooks: true

                parent: rivalFace.portrait
                width: parent.width
                sprite: "avatars/" + faces[turn % faces.length]
                color: "#8494A3"
            }
        }
        MatchmakingFace { id: ownFace; x: 1710 - 110 * panel.clash; y: 280 }
        // Under the player's own card, with the note below it clear of the bottom edge.
        RatingBar {
            id: rank
            anchors.horizontalCenter: ownFace.horizontalCenter
            y: 1124
            scale: 0.44
            transformOrigin: Item.Top

            View { type: "RankView" }
        }
        // The rank is dimmed at a table that does not count for it; this says why.
        Caption {
            anchors.horizontalCenter: rank.horizontalCenter
            y: rank.y + rank.height * rank.scale + 10
            width: 640
            words: MatchmakingTexts.unranked
            visible: rank.opacity < 1
        }

        Item {
            id: versus
            // On the middle of the lid, which leaves the tray uncovered.
            x: 1239
            y: 660

            Particles {
                id: embers
                sprites: ["ui/spark"]; colors: [Theme.brass, Theme.cream]
                count: 12; size: 44; life: 1.6; emission: 1.6; distance: 380; looping: true
            }
            Particles {
                id: sparks
                sprites: ["ui/spark"]; colors: [Theme.brass, Theme.cream, Theme.good]
                count: 36; size: 80; life: 0.9; distance: 720
            }
            Picture { anchors.centerIn: parent; width: 620; height: width; sprite: "ui/glow"; color: Theme.night }
            Picture { id: star; anchors.centerIn: parent; width: 360; height: width; sprite: "ui/level_star" }
            Heading { anchors.centerIn: parent; width: 220; size: 120; color: Theme.ink; words: MatchmakingTexts.versus }
        }

        // Between the cards and the row below them.
        Label {
            x: 400
            y: 1062
            width: 1760
            size: 56
            words: [MatchmakingTexts.connecting, MatchmakingTexts.searching, MatchmakingTexts.waiting, MatchmakingTexts.found][panel.stage]
        }

        // Under the rival's card, clear of the button and of the rank.
        TipLine { x: 150; y: 1250; width: 800; height: 150; fitted: true }

        ActionButton {
            id: exitButton
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1236
            name: "matchmaking:cancel"
            tone: "night"
            words: CommonTexts.cancel
            handler: "OnExitMatchMakingClicked"
        }
    }

    ClipPlayer {
        id: changingAvatarsAnimator

        Clip {
            name: "MatchmakingSearch_AVATARS_Blur"
            PropertyAction { target: reel; property: "visible"; value: true }
            NumberAnimation { target: reel; property: "turn"; from: 0; to: reel.faces.length; duration: 1500; loops: Animation.Infinite }
        }
        Clip {
            name: "MatchmakingSearch_Found"
            PropertyAction { target: reel; property: "visible"; value: false }
            NumberAnimation { target: rivalFace.portrait; property: "scale"; from: 1.25; to: 1; duration: 400; easing.type: Easing.OutBack }
        }
    }

    ClipPlayer {
        id: vsAnimator

        Clip {
            name: "VS_Idl"
            PropertyAction { target: panel; property: "clash"; value: 0 }
            PropertyAction { target: star; property: "rotation"; value: 0 }
            PropertyAction { target: halo; property: "opacity"; value: 0.3 }
            SequentialAnimation {
                loops: Animation.Infinite
                NumberAnimation { target: versus; property: "scale"; from: 0.78; to: 0.86; duration: 800; easing.type: Easing.InOutSine }
                NumberAnimation { target: versus; property: "scale"; to: 0.78; duration: 800; easing.type: Easing.InOutSine }
            }
        }
        // The cards meet at 0.7 s, with the gong.
        Clip {
            name: "VS_Start Game"
            ParallelAnimation {
                NumberAnimation { target: panel; property: "clash"; to: 1; duration: 700; easing.type: Easing.InBack }
                NumberAnimation { target: versus; property: "scale"; to: 0.55; duration: 700; easing.type: Easing.InQuad }
                NumberAnimation { target: star; property: "rotation"; from: 0; to: 180; duration: 700; easing.type: Easing.InCubic }
            }
            ScriptAction { script: { embers.stop(); sparks.play() } }
            ParallelAnimation {
                NumberAnimation { target: panel; property: "clash"; to: 0.4; duration: 450; easing.type: Easing.OutCubic }
                NumberAnimation { target: versus; property: "scale"; from: 1.6; to: 1.1; duration: 450; easing.type: Easing.OutBack }
                NumberAnimation { target: halo; property: "opacity"; to: 0; duration: 100; easing.type: Easing.OutQuad }
            }
        }
    }

    ClipPlayer {
        id: tableAnimator

        Clip {
            name: "MatchMakingTable_Idle"
            PropertyAction { target: panel; property: "handOver"; value: 0 }
            PropertyAction { target: panel; property: "standing"; value: 1 }
            PropertyAction { target: board; property: "openness"; value: 0 }
        }
        // Ends just before the game starts.
        Clip {
            name: "Start Game_Open bord"
            PauseAnimation { duration: 1200 }
            NumberAnimation { target: panel; property: "standing"; to: 0; duration: 200; easing.type: Easing.InQuad }
            ParallelAnimation {
                NumberAnimation { target: panel; property: "handOver"; from: 0; to: 1; duration: 950; easing.type: Easing.InOutCubic }
                SequentialAnimation {
                    PauseAnimation { duration: 200 }
                    NumberAnimation { target: board; property: "openness"; from: 0; to: 1; duration: 750; easing.type: Easing.InOutQuad }
                }
            }
            ClipEvent { handler: "OnAnimationFinished" }
        }
    }
}
