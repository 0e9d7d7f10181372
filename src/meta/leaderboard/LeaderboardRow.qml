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
        x: 304
        y: 20
        width: (cup.sprite ? cup.x : parent.width - 24) - x
        bold: true
        horizontalAlignment: Text.AlignLeft
        words: row.entry.name
    }
    Row {
        x: 304
        y: 82
        spacing: 12

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52; sprite: "ui/coin"; visible: row.countsCoins }
        Label { size: 48; bold: true; color: Theme.brass; words: row.entry.score }
    }
    Picture { id: cup; x: parent.width - width - 16; anchors.verticalCenter: parent.verticalCenter; width: 128; height: 128; sprite: row.entry.cup ?? "" }
}
