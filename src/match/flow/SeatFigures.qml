import QtQuick
import Dicehaven
import Dicehaven.Texts

// The foot of a player's card: the pips still to go, and the chance to win.
MatchArea {
    id: card

    required property bool own

    place: own ? MatchLayout.ownCard : MatchLayout.rivalCard

    Divider { anchors.horizontalCenter: parent.horizontalCenter; y: pips.y - 40; width: card.width - 40 }
    // Read from the side where the line starts.
    Stat {
        id: pips
        x: Language.fromStart(12, width, card.width)
        y: card.height - 150
        width: 128
        value.size: 50
        words: FlowTexts.pips

        View { type: "RemainingMovesView"; property bool own: card.own; property Item figure: pips.value }
    }
    Stat {
        id: chance
        x: Language.rightToLeft ? 12 : pips.x + pips.width
        y: pips.y
        width: card.width - pips.width - 24
        value.size: pips.value.size
        words: FlowTexts.toWin

        View { type: "WinningChanceView"; property bool own: card.own; property Item figure: chance.value }
    }
}
