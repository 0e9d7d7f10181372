import QtQuick
import Dicehaven
import Dicehaven.Texts

// One reward of a level on one track: its picture and words on a frame of its rarity, its level, a lock until it can
// be had, a mark while it waits to be claimed, and its piece of the track below. A tap claims it.
PressButton {
    id: card

    // The premium track's card, or the free one's.
    property bool premium: false
    // The panel's level, for the driver's name; the card's own id comes from its panel's name.
    property int level: 0

    width: 300
    height: 360
    name: "battlePass:" + (premium ? "premium:" : "free:") + level
    handler: "OnClicked"

    View { type: "BattlePassRewardView"; property Item levelText: levelStar.label }

    CardSkin { tone: card.premium ? "lit" : "night" }
    // The frame, tinted by rarity.
    Picture { id: qualityImage; anchors.fill: parent; sprite: "battle_pass/quality_frame"; fit: Picture.Stretch; color: Theme.muted }
    Picture { id: avatarBackground; anchors.centerIn: pictureBox; width: 190; height: 190; sprite: "ui/glow"; visible: false }
    // The picture, centred in the space above the words; its size is the type's.
    Item { id: pictureBox; x: 0; y: 24; width: parent.width; height: 186 }
    Picture {
        id: rewardImage
        anchors.centerIn: pictureBox
        width: 160
        height: 160
        fit: Picture.Contain
    }
    Item {
        id: diceSetFace

        property alias kind: diceFace.kind
        property alias quality: diceFace.quality
        property alias pictures: diceFace.pictures
        property alias words: diceFace.words
        property alias golden: diceFace.golden
        property var faces: []

        anchors.fill: pictureBox
        visible: false

        ItemFace { id: diceFace; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 } width: 150; height: 136 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 6
            // From one to six, from where a line begins.
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Repeater {
                model: diceSetFace.faces

                Picture { required property string modelData; width: 38; height: width; sprite: modelData }
            }
        }
    }
    Icon { id: checkerSetDecoration; anchors { right: rewardImage.right; bottom: rewardImage.bottom } icon: "star8"; size: 56; color: Theme.brass; visible: false }
    // Clear of the frame on either side, which is drawn some 20 units in; two lines of the smallest size, above the
    // track.
    Paragraph { id: rewardText; x: 34; y: 214; width: parent.width - 68; height: 88; size: 32; bold: true }
    // The level, on a star at the top corner.
    LevelStar {
        id: levelStar
        // At the corner where a line begins.
        x: Language.fromStart(-16, width, card.width)
        y: -16
    }
    // Its piece of the track.
    ProgressBar { id: progressImage; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 } width: parent.width - 48; height: 20 }
    Rectangle {
        id: lockObject
        anchors { fill: parent; margins: 10 }
        radius: 26
        color: "#99101A24"
        Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -40; icon: "lock"; size: 96; color: Theme.cream }
    }
    // Once it has been claimed.
    Picture {
        id: claimedMark
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: progressImage.verticalCenter }
        width: 64
        height: width
        sprite: "ui/disc"
        color: Theme.turquoise
        visible: false

        Icon { anchors.centerIn: parent; icon: "check"; size: 40; color: Theme.cream }
    }
    Rectangle { id: claimRewardObject; anchors { fill: parent; margins: 4 } radius: 30; color: "transparent"; border { width: 8; color: Theme.good } visible: false }
    Pill {
        id: claimRewardObject2
        // On the card's piece of the track, which is full while there is something to claim.
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: progressImage.verticalCenter }
        width: 180
        height: 60
        tone: "turquoise"
        words: BattlePassTexts.claim
        visible: false
    }
}
