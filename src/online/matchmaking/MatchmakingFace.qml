import QtQuick
import Dicehaven

// One of the two players before a match.
Card {
    id: face

    readonly property alias portrait: portrait
    // On the portrait's leading corner, the seat's flag once the seat has a side.
    readonly property alias flagAnchor: flagAnchor
    // While false, the card shows nobody in particular.
    property bool known: true

    width: 600
    height: 760

    View { type: "MatchmakingFaceView" }

    AvatarFrame {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        width: 376

        LeagueFrame {
            id: league
            visible: face.known

            GoldenRing { id: goldenRing; anchors.margins: 0; visible: false }
        }
    }
    // On the portrait's trailing corner, as at the table, which keeps the leading one for the flag.
    LevelStar { id: level; x: Language.fromStart(384, width, face.width); y: 350; width: 140; visible: face.known }
    Item { id: flagAnchor; x: Language.fromStart(84, 132, face.width); y: 386; z: 1; visible: face.known }

    NameLabel { id: playerName; x: 40; y: 520; width: parent.width - 80; size: 68; visible: face.known }
    Label { id: playerTitle; x: 40; y: 622; width: parent.width - 80; color: Theme.brass; visible: face.known }

    // Where the name will stand, a sign that somebody is being looked for.
    Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 546; width: 120; visible: !face.known; waitsForServer: false }
}
