import QtQuick
import Dicehaven

// One player's place on a leaderboard.
Card {
    id: row

    // { id, place, name, avatar, score, isOwn }, and a `cup` where the score is a rating.
    property var entry: ({})
    property bool countsCoins: false
    readonly property string medal: ["", "#EDBE52", "#C3CFDA", "#D98C55"][entry.place] ?? ""

    // The left edge of something `width` wide that stands `x` from where a line begins.
    function lead(x, width) { return Language.fromStart(x, width, row.width) }

    height: 168
    tone: entry.isOwn ? "lit" : "night"

    Picture { anchors.centerIn: place; width: 112; height: 112; sprite: "ui/disc"; color: Theme.night }
    Picture { anchors.centerIn: place; width: 112; height: 112; sprite: "ui/ring"; color: row.medal || Theme.line }
    Label { id: place; x: row.lead(32, width); anchors.verticalCenter: parent.verticalCenter; width: 88; size: 52; bold: true; color: row.medal || Theme.muted; words: row.entry.place }
    AvatarFrame {
        x: row.lead(152, width)
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        sprite: row.entry.avatar ?? ""

        // Another player's portrait opens their card.
        Button {
            anchors.fill: parent
            name: "leaders:place" + (row.entry.place ?? "")
            handler: "OnShowPublicProfileClicked"
            argument: row.entry.id ?? ""
            interactable: !row.entry.isOwn && !!row.entry.id
        }
    }
    // By the screen's direction, not the name's: a Latin name still starts beside the avatar.
    NameLabel {
        x: row.lead(304, width)
        y: 20
        width: parent.width - 304 - (cup.sprite ? cup.width + 16 : 24)
        leading: true
        words: row.entry.name
    }
    Row {
        x: row.lead(304, width)
        y: 82
        spacing: 12
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52; sprite: "ui/coin"; visible: row.countsCoins }
        Label { size: 48; bold: true; color: Theme.brass; words: row.entry.score }
    }
    Picture { id: cup; x: row.lead(parent.width - width - 16, width); anchors.verticalCenter: parent.verticalCenter; width: 128; height: 128; sprite: row.entry.cup ?? "" }
}
