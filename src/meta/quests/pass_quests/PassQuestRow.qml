import QtQuick
import Dicehaven
import Dicehaven.Texts

// One quest of the day: its words, the points it pays, and its count on a bar; once complete a mark, with the row
// dimmed and its stars gone.
Item {
    id: row

    required property int questId

    objectName: "passQuest:" + questId
    width: parent ? parent.width : 1600
    height: 210

    // Mirrored where the language reads from the right.
    function lead(x, width) { return Language.fromStart(x, width, row.width) }

    View { type: "QuestView2025"; property Item rewardText: reward.label }
    CardSkin { tone: "row" }

    Item {
        id: stars
        x: row.lead(36, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 120

        Picture { anchors.fill: parent; sprite: "icons/star8"; color: Theme.brass; opacity: 0.35 }
        Picture { anchors.centerIn: parent; width: 64; height: 64; sprite: "icons/quests"; color: Theme.brass }
    }

    Label {
        id: description
        x: row.lead(184, width)
        y: 30
        width: row.width - 184 - 400
        size: Theme.bodySize
        bold: true
        leading: true
        color: Theme.cream
    }
    ProgressBar {
        id: progressBar
        x: row.lead(184, width)
        y: 124
        width: row.width - 184 - 620
    }
    Label {
        id: progressText
        x: row.lead(row.width - 400 - 200, width)
        anchors.verticalCenter: progressBar.verticalCenter
        width: 180
        size: Theme.captionSize
        bold: true
        color: Theme.muted
    }

    // What it pays: the points of the battle pass.
    Pill {
        id: reward
        x: row.lead(row.width - width - 36, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 330
        tone: "night"
        sprite: "icons/star_filled"
        picture.color: Theme.brass
        label.color: Theme.brass
        label.bold: true
    }
    // In the place of the stars once the quest is complete.
    Column {
        id: completedMark
        x: row.lead(21, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        spacing: 6
        visible: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; icon: "check"; size: 84; color: Theme.good }
        Label { width: parent.width; size: Theme.smallestSize; bold: true; color: Theme.good; words: PassQuestTexts.done }
    }
}
