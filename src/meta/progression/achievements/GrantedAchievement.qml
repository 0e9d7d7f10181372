import QtQuick
import Dicehaven
import Dicehaven.Texts

// The pop-up of a won achievement: sparks, then the card springs up with a puff, stays a moment and fades. It takes
// no tap, so the screen below goes on; it waits its turn over the screen, past an ad, a dialog and the question of a
// rematch, and gives way to a dialog or a question at once.
Item {
    id: popUp

    anchors.fill: parent

    View { type: "GrantedAchievementView" }

    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: show.opacity * 0.6; visible: show.visible }

    Particles {
        id: preShowParticleSystem
        anchors.centerIn: parent
        width: 200
        height: 200
        sprites: ["ui/spark"]
        colors: [Theme.brass, Theme.cream]
        count: 30
        size: 70
        life: 0.9
        distance: 620
        fall: 80
    }

    Item {
        id: show

        anchors.centerIn: parent
        width: 1100
        height: 980
        visible: false
        opacity: 0

        Halo { anchors.centerIn: parent; width: 1500; turns: show.visible }
        Card { anchors.centerIn: parent; width: 940; height: 900; tone: "lit" }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: 820; size: 56; words: AchievementTexts.won }

        Item {
            id: badge
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            width: 280
            height: 280

            Picture { anchors.fill: parent; sprite: "ui/ring"; color: Theme.brass }
            Picture { id: icon; anchors.centerIn: parent; width: 190; height: 190; fit: Picture.Contain }
            Particles {
                id: poofParticle
                anchors.fill: parent
                sprites: ["ui/spark", "ui/glow"]
                colors: [Theme.cream, Theme.brass, Theme.good]
                count: 24
                size: 90
                endScale: 0.1
                life: 0.6
                distance: 300
            }
        }

        Heading { id: titleText; anchors.horizontalCenter: parent.horizontalCenter; y: 470; width: 820; size: 64; color: Theme.brass }
        Paragraph { id: instructionText; anchors.horizontalCenter: parent.horizontalCenter; y: 570; width: 780; height: 110 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 700
            spacing: 24
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Picture { id: rewardImage; width: 130; height: 130; fit: Picture.Contain }
            Label { id: rewardModelText; anchors.verticalCenter: parent.verticalCenter; width: 420; size: 52; bold: true; leading: true }
        }
        Caption { id: dateText; anchors.horizontalCenter: parent.horizontalCenter; y: 860; width: 400 }
    }

    ClipPlayer {
        id: animator

        Clip {
            name: "AchievementEarn_Show"
            PropertyAction { target: show; property: "visible"; value: true }
            PauseAnimation { duration: 250 }
            ParallelAnimation {
                NumberAnimation { target: show; property: "opacity"; from: 0; to: 1; duration: 220 }
                NumberAnimation { target: show; property: "scale"; from: 0.6; to: 1; duration: 420; easing.type: Easing.OutBack }
            }
            ClipEvent { handler: "ShowPoof" }
            PauseAnimation { duration: 2600 }
            NumberAnimation { target: show; property: "opacity"; to: 0; duration: 320 }
            PropertyAction { target: show; property: "visible"; value: false }
        }
        // Cut short, to come again later from the start.
        Clip {
            name: "AchievementEarn_Hide"
            NumberAnimation { target: show; property: "opacity"; to: 0; duration: 160 }
            PropertyAction { target: show; property: "visible"; value: false }
        }
        // Cut off at once, for a dialog that opens in front of it.
        Clip {
            name: "AchievementEarn_Gone"
            PropertyAction { target: show; property: "opacity"; value: 0 }
            PropertyAction { target: show; property: "visible"; value: false }
        }
    }
}
