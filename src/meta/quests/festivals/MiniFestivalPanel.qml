import QtQuick
import Dicehaven
import Dicehaven.Texts

// A mini festival's prizes: the wins the player has been shown on a bar that is full at nine, and ten prizes, one for
// each win, the last a skin of a table. `prizes` lists what each pays, in the order of the wins it asks.
Dialog {
    id: panel

    // "Nowruz", "Valentine" or "ChineseNewYear": the festival whose view the panel holds.
    required property string festival
    required property var prizes
    required property string banner
    readonly property list<Item> prizeViews: [prize1, prize2, prize3, prize4, prize5, prize6, prize7, prize8, prize9, prize10]
    readonly property alias progressBar: bar

    name: "festival" + festival
    width: 2080
    height: 1240
    showOn: ["Open_" + festival + "Festival"]
    hideOn: ["Start_Game"]

    Picture {
        x: Language.fromStart(panel.body.x, width, panel.width)
        y: panel.body.y
        width: 300
        height: 300
        sprite: panel.banner
    }
    Paragraph {
        x: Language.fromStart(panel.body.x + 340, width, panel.width)
        y: panel.body.y + 20
        width: panel.body.width - 340
        height: 130
        size: 44
        leading: true
        color: Theme.muted
        words: FestivalTexts.winsToPrizes
    }
    Row {
        x: Language.fromStart(panel.body.x + 340, width, panel.width)
        y: panel.body.y + 190
        spacing: 24
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Icon { anchors.verticalCenter: parent.verticalCenter; icon: "trophies"; size: 60; color: Theme.brass }
        ProgressBar { id: bar; anchors.verticalCenter: parent.verticalCenter; width: panel.body.width - 440; height: 40; tone: "brass" }
    }

    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.body.y + 340
        columns: 5
        spacing: 36
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        MiniFestivalPrize { id: prize1; festival: panel.festival; entry: panel.prizes[0] }
        MiniFestivalPrize { id: prize2; festival: panel.festival; entry: panel.prizes[1] }
        MiniFestivalPrize { id: prize3; festival: panel.festival; entry: panel.prizes[2] }
        MiniFestivalPrize { id: prize4; festival: panel.festival; entry: panel.prizes[3] }
        MiniFestivalPrize { id: prize5; festival: panel.festival; entry: panel.prizes[4] }
        MiniFestivalPrize { id: prize6; festival: panel.festival; entry: panel.prizes[5] }
        MiniFestivalPrize { id: prize7; festival: panel.festival; entry: panel.prizes[6] }
        MiniFestivalPrize { id: prize8; festival: panel.festival; entry: panel.prizes[7] }
        MiniFestivalPrize { id: prize9; festival: panel.festival; entry: panel.prizes[8] }
        MiniFestivalPrize { id: prize10; festival: panel.festival; entry: panel.prizes[9] }
    }
}
