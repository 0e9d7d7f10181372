import QtQuick
import Dicehaven
import Dicehaven.Texts

// The reward-claimed pop-up: one won thing in the middle of the screen for as long as its clip lasts. While it shows
// it takes every tap and the open dialogs step out of sight, and whatever paid for it goes on underneath. The reward card of any feature comes here too.
Item {
    id: popUp

    anchors.fill: parent

    View {
        type: "BattlePassService"
        property string bpRewardCredit: "ui/coins"
        property string bpRewardCreditMinor: "ui/coin"
        property string bpRewardTicket: "rewards/tickets"
        property string bpRewardNormalLootBox: "rewards/box"
        property string bpRewardLegendaryLootBox: "rewards/box_legendary"
        property string bpRewardNormalVoucher: "rewards/voucher_common"
        property string bpRewardRareVoucher: "rewards/voucher_rare"
        property string bpRewardEpicVoucher: "rewards/voucher_epic"
        property string bpRewardLegendaryVoucher: "rewards/voucher_legendary"
        property string bpRewardTitle: "rewards/title"
        // As the collection tints its qualities.
        property color commonColor: ItemStyle.qualityColors[0]
        property color rareColor: ItemStyle.qualityColors[1]
        property color epicColor: ItemStyle.qualityColors[2]
        property color legendaryColor: ItemStyle.qualityColors[3]
        property list<Item> checkerSetDecorations: [leftSparkle, rightSparkle]
    }
    View { type: "GlobalRewardView" }

    // While the card shows, the dialog that paid for it steps out of sight, as beneath a dialog, and comes back after
    // it: the card covers none of its buttons.
    Panel {
        id: overTheDialogs

        readonly property bool coversDialogs: true

        modal: false
        ignoresBack: true
    }
    Connections {
        target: show
        function onVisibleChanged() { show.visible ? overTheDialogs.show() : overTheDialogs.hide() }
    }

    // Darkens the screen below and takes its taps while the card shows.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: show.opacity * 0.7
        visible: show.visible

        Blocker {}
    }

    Item {
        id: show

        anchors.centerIn: parent
        width: 900
        height: 900
        visible: false
        opacity: 0

        Halo { anchors.centerIn: parent; width: 1400; turns: show.visible }
        Card { anchors.centerIn: parent; width: 720; height: 760; tone: "lit" }
        Heading { id: claimedHeader; anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 640; size: 64; words: QuestTexts.rewardClaimed }

        // A checker set shows its black checker beside the white one, a dice set a second face.
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
            spacing: claimedSecondPicture.visible ? -30 : 0

            Picture { id: claimedPicture; width: claimedSecondPicture.visible ? 300 : 440; height: width; fit: Picture.Contain }
            Picture { id: claimedSecondPicture; width: 300; height: width; fit: Picture.Contain; visible: false }
        }
        Picture { id: leftSparkle; x: 150; y: 250; width: 90; height: 90; sprite: "ui/spark"; color: Theme.brass; visible: false }
        Picture { id: rightSparkle; x: 660; y: 560; width: 70; height: 70; sprite: "ui/spark"; color: Theme.cream; visible: false }

        // What a counted reward holds, under its picture: a line for each thing where it names several, as a rating's
        // prizes do, shrunk to the room.
        Heading {
            id: claimedWhat
            anchors.horizontalCenter: parent.horizontalCenter
            y: 626
            width: 640
            height: 140
            size: 52
            elide: Text.ElideNone
            fontSizeMode: Text.Fit
            visible: false
        }

        // A title is its words, so they take the header's place on a ribbon under its picture.
        Picture {
            id: claimedTitle
            anchors.horizontalCenter: parent.horizontalCenter
            y: 640
            width: 700
            height: 150
            visible: false
            sprite: "collection/ribbon"
            fit: Picture.Stretch
            color: Theme.brass

            Label {
                id: claimedTitleWords
                anchors { fill: parent; leftMargin: 96; rightMargin: 96; bottomMargin: 20 }
                size: 52
                bold: true
                color: Theme.ink
            }
        }
    }

    ClipPlayer {
        id: claimAnimator

        Clip {
            name: "Claim_Reward"
            PropertyAction { target: show; property: "visible"; value: true }
            ParallelAnimation {
                NumberAnimation { target: show; property: "opacity"; from: 0; to: 1; duration: 250 }
                NumberAnimation { target: show; property: "scale"; from: 0.5; to: 1; duration: 500; easing.type: Easing.OutBack }
                NumberAnimation { target: claimedPicture; property: "rotation"; from: -12; to: 0; duration: 700; easing.type: Easing.OutElastic }
            }
            PauseAnimation { duration: 1900 }
            ParallelAnimation {
                NumberAnimation { target: show; property: "opacity"; to: 0; duration: 400 }
                NumberAnimation { target: show; property: "scale"; to: 1.12; duration: 400; easing.type: Easing.InCubic }
            }
            PropertyAction { target: show; property: "visible"; value: false }
        }
    }
}
