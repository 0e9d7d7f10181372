import QtQuick
import Dicehaven
import Dicehaven.Texts

// The player's cup, league and rating, and how far the next division is. Legible down to a scale of 0.4. The cup leads
// the line, on the right where the language reads from the right.
Item {
    id: bar

    // Also says by how much the rating changes while the bar is in sight.
    property bool showsChange: false

    width: 1000
    height: 400
    onVisibleChanged: if (visible && showsChange) ShownRating.change = 0

    Picture { anchors.centerIn: cup; width: 560; height: width; sprite: "ui/glow"; color: Theme.brass; opacity: 0.35 }
    Picture { id: cup; x: Language.fromStart(0, width, bar.width); width: 400; height: 400; sprite: ShownRating.cup }

    Item {
        x: Language.rightToLeft ? 0 : 420
        width: parent.width - 420

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            spacing: 24
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Heading { width: Math.min(implicitWidth, 556 - division.width); size: 92; words: ProgressionTexts.leagues[ShownRating.league] }
            Heading { id: division; size: 92; color: Theme.cream; font.wordSpacing: -20; words: ShownRating.division }
        }
        ProgressBar { y: 178; width: parent.width; height: 56; tone: "brass"; fill: ShownRating.fill }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            spacing: 32
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Label { size: 88; bold: true; words: Math.round(ShownRating.rating) }
            Label {
                size: 88
                bold: true
                color: ShownRating.change > 0 ? Theme.good : Theme.bad
                words: (ShownRating.change > 0 ? "+" : "") + ShownRating.change
                visible: bar.showsChange && ShownRating.change !== 0
            }
        }
    }
}
