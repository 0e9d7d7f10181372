import QtQuick
import Dicehaven

// Who sits in a seat: a portrait with its flag and level, the name, the title and the badges.
Item {
    id: face

    property string avatar
    property string playerName
    property var title
    property string level
    property alias rank: league.rank
    property bool goldenAvatar: false
    property bool goldenTitle: false
    readonly property alias portrait: portrait
    readonly property alias flag: flag
    readonly property alias badges: badges
    readonly property alias frame: league
    // The room for the name, which may reach past the portrait's column where the face's card is wider.
    property real nameWidth: width - 32
    // How much larger the face is drawn than its own size, which lets a long name shrink further and still be read.
    property real shownScale: 1

    // The left edge of something `width` wide that stands `x` from where a line begins.
    function lead(x, width) { return Language.fromStart(x, width, face.width) }

    width: 340
    height: 430

    AvatarFrame {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: 216
        sprite: face.avatar

        LeagueFrame {
            id: league

            GoldenRing { anchors.margins: 0; visible: face.goldenAvatar }
        }
    }
    // The flag on the portrait's leading corner and the level on the other, swapped where the language reads from the
    // right.
    Flag { id: flag; x: face.lead(18, width); y: 212; z: 1 }
    LevelStar { x: face.lead(222, width); y: 196; z: 1; width: 96; words: face.level; visible: face.level !== "" }
    NameLabel {
        x: (face.width - width) / 2
        y: 304
        width: face.nameWidth
        size: 46
        minimumPixelSize: Math.ceil(Theme.smallestSize / face.shownScale)
        words: face.playerName
    }
    Label { x: 12; y: 368; width: face.width - 2 * x; size: 34; color: face.goldenTitle ? Theme.brass : Theme.muted; words: face.title }
    BadgeRow { id: badges; anchors.horizontalCenter: parent.horizontalCenter; y: 388; badgeSize: 54; room: face.width - 16 }
}
