import QtQuick
import Dicehaven
import Dicehaven.Texts

// One slot of the day's videos: what it pays, and a lock, a button to watch, or a mark that it was taken.
Card {
    id: slot

    required property int index

    width: 330
    height: 540
    tone: claimed.visible ? "well" : lock.visible ? "night" : "lit"
    // Until the server has answered there is no day to show.
    visible: amount.content !== ""

    View {
        type: "DailyVideoView"
        property int progressValue: slot.index
    }

    Item {
        id: art
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 230
        height: 230
        opacity: claimed.visible ? 0.5 : 1

        Picture { id: creditImage; anchors.fill: parent; sprite: "ui/coin"; visible: false }
        Picture { id: highCreditImage; anchors.fill: parent; sprite: "ui/coins"; visible: false }
        Picture { id: ticketImage; anchors.fill: parent; sprite: "ui/ticket"; visible: false }
        Picture { id: highTicketImage; anchors.fill: parent; sprite: "rewards/tickets"; visible: false }
        Picture { id: normalBoxImage; anchors.fill: parent; sprite: "rewards/box"; visible: false }
        Picture { id: legendaryBoxImage; anchors.fill: parent; sprite: "rewards/box_legendary"; visible: false }
    }
    Label { id: amount; anchors.horizontalCenter: parent.horizontalCenter; y: 282; width: 280; size: 64; bold: true; color: Theme.brass }

    ActionButton {
        id: watch
        anchors.horizontalCenter: parent.horizontalCenter
        y: 392
        width: 280
        height: 116
        name: "videos:slot" + slot.index
        icon: lock.visible ? "lock" : "video"
        tone: lock.visible ? "well" : "brass"
        words: VideoTexts.watch
        handler: "ClickOnWatchVideo"
        visible: false
    }
    Item { id: lock; visible: false }
    Row {
        id: claimed
        anchors.horizontalCenter: parent.horizontalCenter
        y: 410
        spacing: 16
        visible: false
        LayoutMirroring.enabled: Language.rightToLeft

        Icon { icon: "check"; size: 72; color: Theme.good }
        Label { width: Math.min(implicitWidth, 200); anchors.verticalCenter: parent.verticalCenter; words: VideoTexts.taken; color: Theme.good; bold: true }
    }
}
