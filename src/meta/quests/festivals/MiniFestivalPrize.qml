import QtQuick
import Dicehaven
import Dicehaven.Texts

// One prize of a mini festival, reached at `prizeId` wins: locked, glowing once it can be claimed, ticked once it has
// been. `prizeType` names a PrizeType.
Item {
    id: prize

    required property string festival
    // Its `id`, `prize`, `amount`, `picture` and `vip`.
    required property var entry
    readonly property int prizeId: entry.id
    readonly property string prizeType: entry.prize
    readonly property int numberOfPrize: entry.amount
    readonly property string picture: entry.picture
    readonly property bool vip: entry.vip === true

    width: 300
    height: 300

    View {
        type: "MiniFesitalPrizeView"
        property int prizeId: prize.prizeId
        property string prizeType: prize.prizeType
        property int numberOfPrize: prize.numberOfPrize
        property bool vip: prize.vip
    }

    PressButton {
        anchors.fill: parent
        name: prize.festival + ":prize:" + prize.prizeId
        handler: "OnClick"

        CardSkin { tone: prizeAvailableImage.visible ? "lit" : "night" }
        Item {
            id: prizeAvailableImage
            anchors.fill: parent
            visible: false

            Picture {
                anchors.centerIn: parent
                width: 380
                height: 380
                sprite: "ui/glow"
                color: Theme.brass
                SequentialAnimation on opacity {
                    running: prizeAvailableImage.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.35; to: 0.9; duration: 800; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.9; to: 0.35; duration: 800; easing.type: Easing.InOutSine }
                }
            }
        }
        Picture {
            id: prizeImage
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            width: 170
            height: 170
            sprite: prize.picture
            opacity: prizeClaimedImage.visible ? 0.45 : locked.visible ? 0.7 : 1
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 206
            width: 260
            size: 44
            bold: true
            color: Theme.brass
            words: prize.prizeType === "Skin" ? "" : "×" + prize.numberOfPrize
        }
        // The wins it asks.
        Pill {
            x: Language.fromStart(14, width, prize.width)
            y: 14
            width: 76
            height: 52
            tone: "night"
            words: String(prize.prizeId)
        }
        Pill { id: vipImage; x: Language.fromStart(prize.width - width - 14, width, prize.width); y: 14; width: 110; height: 52; tone: "brass"; words: FestivalTexts.plus; visible: false }
        Picture {
            id: prizeClaimedImage
            x: Language.fromStart(prize.width - width - 14, width, prize.width)
            y: prize.height - height - 14
            width: 72
            height: width
            sprite: "ui/disc"
            color: Theme.turquoise
            visible: false

            Icon { anchors.centerIn: parent; icon: "check"; size: 44; color: Theme.cream }
        }
        // Neither to claim nor claimed: the wins are still to come.
        Picture {
            id: locked
            x: prizeClaimedImage.x
            y: prizeClaimedImage.y
            width: 72
            height: width
            sprite: "ui/disc"
            color: Theme.line
            visible: !prizeAvailableImage.visible && !prizeClaimedImage.visible

            Icon { anchors.centerIn: parent; icon: "lock"; size: 40; color: Theme.cream }
        }
    }
    Card {
        id: skinExplanation
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 12 }
        width: 520
        height: 120
        visible: false

        Paragraph { anchors.fill: parent; anchors.margins: 16; size: 34; words: FestivalTexts.skinExplanation }
        Blocker { onClicked: skinExplanation.visible = false }
    }
}
