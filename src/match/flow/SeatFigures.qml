import QtQuick
import Dicehaven
import Dicehaven.Texts

// The foot of a player's card: the pips still to go, and the chance to win.
MatchArea {
    id: card

    required property bool own

    place: own ? MatchLayout.ownCard : MatchLayout.rivalCard

    Divider { anchors.horizontalCenter: parent.horizontalCenter; y: pips.y - 40; width: card.width - 40 }
    // Read from the side where the line starts. Each a figure under its name, as a Stat, but its figure changes with
    // the moves.
    Column {
        id: pips
        x: Language.fromStart(12, width, card.width)
        y: card.height - 150
        width: 128

        Caption { width: parent.width; words: FlowTexts.pips }
        Figure { id: pipsFigure; width: parent.width; size: 50; bold: true }

        View { type: "RemainingMovesView"; property bool own: card.own; property Item figure: pipsFigure }
    }
    Column {
        id: chance
        x: Language.rightToLeft ? 12 : pips.x + pips.width
        y: pips.y
        width: card.width - pips.width - 24

        Caption { width: parent.width; words: FlowTexts.toWin }
        Figure { id: chanceFigure; width: parent.width; size: pipsFigure.size; bold: true }

        View { type: "WinningChanceView"; property bool own: card.own; property Item figure: chanceFigure }
    }
}
