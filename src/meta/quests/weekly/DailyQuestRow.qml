import QtQuick
import Dicehaven
import Dicehaven.Texts

// One daily quest: what it asks and how far it has come, what it pays in coins or tickets and in points of the week,
// and the way to claim it, or to bring it on by a video. Hidden until the day's quests are built.
Item {
    id: row

    // 0 to 3; the first is claimed by Plus members.
    required property int slot

    width: 2176
    height: 150
    visible: false

    // Mirrored where the language reads from the right.
    function lead(x, width) { return Language.fromStart(x, width, row.width) }
    // Numbers read alike in every language, but keep to the side of their picture or bar.
    readonly property int towardsStart: Language.rightToLeft ? Text.AlignRight : Text.AlignLeft

    View { type: "DailyQuestView"; property Item videoText: videoButton.label }
    Item {
        id: border
        anchors.fill: parent

        CardSkin { tone: "night" }
    }

    Picture {
        x: row.lead(24, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 104
        height: width
        sprite: "ui/disc"
        color: Theme.panel

        Picture { id: questIcon; anchors.centerIn: parent; width: 64; height: 64; sprite: "icons/quests"; color: Theme.brass }
    }
    Pill {
        x: row.lead(16, width)
        y: 96
        width: 120
        height: 48
        visible: row.slot === 0
        tone: "brass"
        words: WeeklyProgressTexts.plus
    }

    Label {
        id: title
        x: row.lead(150, width)
        y: 14
        width: 820
        size: 44
        bold: true
        leading: true
        color: Theme.cream
    }
    ProgressBar { id: progressBar; x: row.lead(150, width); y: 98; width: 600; height: 30 }
    Label {
        id: progressText
        x: row.lead(770, width)
        y: 85
        width: 200
        size: 36
        color: Theme.muted
        horizontalAlignment: row.towardsStart
    }

    // What it pays: coins or tickets, and points of the week.
    Item {
        x: row.lead(1000, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 250
        height: 80

        Picture { id: coinIcon; x: Language.fromStart(0, width, parent.width); anchors.verticalCenter: parent.verticalCenter; width: 68; height: 68; sprite: "ui/coin" }
        Picture { id: ticketIcon; x: Language.fromStart(0, width, parent.width); anchors.verticalCenter: parent.verticalCenter; width: 68; height: 68; sprite: "ui/ticket"; visible: false }
        Label { id: rewardAmount; x: Language.fromStart(84, width, parent.width); width: 166; anchors.verticalCenter: parent.verticalCenter; size: 48; bold: true; color: Theme.brass; horizontalAlignment: row.towardsStart }
    }
    Item {
        x: row.lead(1270, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 210
        height: 80

        Picture { id: xpPlace; x: Language.fromStart(0, width, parent.width); anchors.verticalCenter: parent.verticalCenter; width: 68; height: 68; sprite: "weekly/points" }
        Label { id: xpAmount; x: Language.fromStart(84, width, parent.width); width: 126; anchors.verticalCenter: parent.verticalCenter; size: 48; bold: true; color: Theme.good; horizontalAlignment: row.towardsStart }
    }

    ActionButton {
        id: videoButton
        x: row.lead(1500, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 210
        height: Theme.touchSize
        name: "quest:video:" + row.slot
        tone: "turquoise"
        icon: "video"
        handler: "OnVideoClicked"
        visible: false
    }

    // Counting, ready (or, for a Plus quest of a player without Plus, the way to Plus), or done.
    Row {
        id: unavailable
        x: row.lead(1740, width)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Icon { anchors.verticalCenter: parent.verticalCenter; icon: "hourglass"; size: 56; color: Theme.muted }
        Label { anchors.verticalCenter: parent.verticalCenter; width: 330; size: 36; leading: true; color: Theme.muted; words: WeeklyProgressTexts.inProgress }
    }
    ActionButton {
        id: available
        x: row.lead(1730, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 420
        height: Theme.touchSize
        name: "quest:claim:" + row.slot
        words: WeeklyProgressTexts.claim
        handler: "ClickOnClaimReward"
        visible: false
    }
    ActionButton {
        id: plusWay
        x: row.lead(1730, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 420
        height: Theme.touchSize
        name: "quest:plus:" + row.slot
        icon: "crown"
        words: WeeklyProgressTexts.getPlus
        event: "Open_Plus"
        visible: false
    }
    Row {
        id: claimed
        x: row.lead(1740, width)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        visible: false

        Icon { anchors.verticalCenter: parent.verticalCenter; icon: "check"; size: 60; color: Theme.good }
        Label { anchors.verticalCenter: parent.verticalCenter; width: 330; size: 40; bold: true; leading: true; color: Theme.good; words: WeeklyProgressTexts.claimed }
    }
}
