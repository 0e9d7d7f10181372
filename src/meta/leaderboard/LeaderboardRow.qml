import QtQuick
import Dicehaven

// One player's place on a leaderboard.
Card {
    id: row

    // { place, name, avatar, score, isOwn }, and a `cup` where the score is a rating.
    property var entry: ({})
    property bool countsCoins: false
    readonly property string medal: ["", "#EDBE52", "#C3CFDA", "#D98C55"][entry.place] ?? ""

    height: 168
    tone: entry.isOwn ? "lit" : "night"

    Picture { anchors.centerIn: place; width: 112; height: 112; sprite: "ui/disc"; color: Theme.night }
    Picture { anchors.centerIn: place; width: 112; height: 112; sprite: "ui/ring"; color: row.medal || Theme.line }
    Label { id: place; x: 32; anchors.verticalCenter: parent.verticalCenter; width: 88; size: 52; bold: true; color: row.medal || Theme.muted; words: row.entry.place }
    AvatarFrame { x: 152; anchors.verticalCenter: parent.verticalCenter; width: 120; sprite: row.entry.avatar ?? "" }
    Label {
        anchors { left: parent.left; leftMargin: 300; right: score.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        bold: true
        horizontalAlignment: Text.AlignLeft
        minimumPixelSize: Theme.smallestSize
        words: row.entry.name
    }
    Row {
        id: score
        anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
        spacing: 10

        Label { anchors.verticalCenter: parent.verticalCenter; size: 50; bold: true; color: Theme.brass; words: row.entry.score }
        Picture { width: row.countsCoins ? 60 : 96; height: 96; sprite: row.countsCoins ? "ui/coin" : row.entry.cup ?? ""; visible: sprite !== "" }
    }
}
