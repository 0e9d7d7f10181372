import QtQuick
import Dicehaven

// One table of the lobby. It grows as it nears the middle of its list.
Item {
    id: table

    required property SnapList row
    property int tableId
    property string kind: "Normal"
    property bool isFavorite: false
    property bool hasCube: true
    // From 0 in the middle of the list to 1 a card away.
    readonly property real distance: Math.min(1, Math.abs(x / width - row.position))
    readonly property real side: Math.max(-1, Math.min(1, x / width - row.position))

    width: row.panelWidth
    height: row.height

    View {
        type: "BoardData"
        property Item entryText: entry.value
        property Item prizeText: prize.value
        property Item betText: cube.value
        property Item ticketText: tickets.label
    }

    PressButton {
        name: "table:" + table.tableId
        handler: "OnTableTapped"

        // The store build's online tables.
        StoreMark { kind: table.kind === "Offline" ? "ShopOrText" : "Online"; disableButton: true }
        x: (table.width - width) / 2 + table.side * 72
        y: (table.height - height) / 2
        width: 760
        height: 900
        transform: Scale { origin { x: 380; y: 450 } xScale: 1 - 0.18 * table.distance; yScale: xScale }

        CardSkin {}
        CardSkin { id: shine; tone: "lit"; opacity: 0 }

        Heading { id: nameText; x: 116; y: 30; width: parent.width - 2 * x; size: 68; color: Theme.cream }
        Label { x: 40; y: 122; width: parent.width - 2 * x; size: 42; color: Theme.brass; words: FlowTexts.kinds[table.kind] }
        Picture { id: board; anchors.horizontalCenter: parent.horizontalCenter; y: 192; width: 496; height: 380 }
        TableBadge { tableId: table.tableId; x: Language.fromStart(6, width, parent.width); y: 384 }
        Pill { id: tickets; x: Language.rightToLeft ? 40 : 530; y: 500; width: 190; height: 88; sprite: "ui/ticket" }

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 600; size: 120; icon: "eye"; visible: !figures.visible }
        Row {
            id: figures
            anchors.horizontalCenter: parent.horizontalCenter
            y: 590
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
            visible: table.kind !== "Spectate"

            TableCardFigure { id: entry; words: FlowTexts.entry }
            TableCardFigure { id: prize; words: FlowTexts.prize; value.color: Theme.brass }
            TableCardFigure { id: cube; words: FlowTexts.cube; visible: table.hasCube }
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 748
            width: 460
            height: 120

            CapsuleSkin { tone: "night" }
            CapsuleSkin { tone: "brass"; opacity: shine.opacity }
            Label {
                anchors { fill: parent; leftMargin: 30; rightMargin: 30; bottomMargin: 4 }
                size: 54
                bold: true
                color: shine.opacity > 0.5 ? Theme.ink : Theme.cream
                words: table.kind === "Spectate" ? FlowTexts.watch : FlowTexts.play
            }
        }

        // The star ends the title's line and the skins begin it, on the other sides where the language reads from the
        // right.
        TableCardCorner {
            name: "favorite:" + table.tableId
            handler: "FavoriteMe"
            x: Language.rightToLeft ? 0 : parent.width - width
            icon: table.isFavorite ? "star_filled" : "star"
            color: table.isFavorite ? Theme.brass : Theme.muted
        }
        TableCardCorner { id: skinButton; x: Language.fromStart(0, width, parent.width); name: "skins:" + table.tableId; icon: "board"; visible: false }
    }
}
