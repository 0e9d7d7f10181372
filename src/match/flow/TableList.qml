import QtQuick
import Dicehaven

// The lobby's tables, in a row that scrolls, and its two arrows beside the middle card's Play, which step it a card at a
// time.
Item {
    id: lobby

    required property Panel whatIsTurbo

    anchors.fill: parent

    View { type: "BoardDataConfigService" }

    Picture { id: sharedShine; anchors.centerIn: parent; width: 1500; height: 1200; fit: Picture.Stretch; sprite: "ui/glow"; color: "#30E3B659" }
    Item {
        id: pages
        width: lobby.width
        height: lobby.height

        // The first table stands where a line begins, and the row runs on from it.
        SnapList {
            id: list
            name: "tables"
            anchors.fill: parent
            panelWidth: 650
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        }
    }
    // The one that goes on stands where a line ends.
    RoundButton {
        id: leftButton
        name: "tables:next"
        x: lobby.width / 2 + (Language.rightToLeft ? -305 : 305) - width / 2
        y: 853 - height / 2
        width: 100
        icon: Language.rightToLeft ? "arrow_left" : "arrow_right"
        tone: "night"
        handler: "OnMoveBoardDataGrid"
        argument: false
    }
    RoundButton {
        id: rightButton
        name: "tables:back"
        x: lobby.width / 2 + (Language.rightToLeft ? 305 : -305) - width / 2
        y: 853 - height / 2
        width: 100
        icon: Language.rightToLeft ? "arrow_right" : "arrow_left"
        tone: "night"
        handler: "OnMoveBoardDataGrid"
        argument: true
    }
    Component { id: card; TableCard { row: list } }
}
