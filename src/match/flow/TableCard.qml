import QtQuick
import Dicehaven
import Dicehaven.Texts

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
    // A card that would only peek in on the side where a line begins fades, for the menu's round buttons stand there.
    readonly property real _towardsStart: (Language.rightToLeft ? 1 : -1) * (x / width - row.position)

    width: row.panelWidth
    height: row.height
    // Out of sight it takes no taps, yet keeps its place in the row.
    opacity: 1 - Math.max(0, Math.min(1, (_towardsStart - 1.3) / 0.4))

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
        interactable: table.opacity > 0

        // The store build's online tables.
        StoreMark { kind: table.kind === "Offline" ? "ShopOrText" : "Online"; disableButton: true }
        x: (table.width - width) / 2 + table.side * 72
        y: (table.height - height) / 2
        width: 760
        height: 900
        transform: Scale { origin { x: 380; y: 450 } xScale: 1 - 0.18 * table.distance; yScale: xScale }

        CardSkin {}
        CardSkin { id: shine; tone: "lit"; opacity: 0 }

        // Clear of the corners' buttons, so that a long name shrinks before it reaches the star.
        Heading { id: nameText; x: 150; y: 30; width: parent.width - 2 * x; size: 68; color: Theme.cream }
        Label { x: 40; y: 122; width: parent.width - 2 * x; size: 42; color: Theme.brass; words: FlowTexts.kinds[table.kind] }
        Picture { id: board; anchors.horizontalCenter: parent.horizontalCenter; y: 192; width: 496; height: 380 }
        TableBadge { tableId: table.tableId; x: Language.fromStart(6, width, parent.width); y: 384 }
        // In the margin beside the board where the line ends, as the badge stands in the one where it begins.
        Pill { id: tickets; x: Language.rightToLeft ? 6 : parent.width - width - 6; y: 484; width: 120; height: 80; sprite: "ui/ticket" }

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
        // Starts the table from any card; a tap elsewhere on a card beside the middle only brings it there.
        PressButton {
            name: "play:" + table.tableId
            handler: "OnPlayTapped"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 748
            width: 460
            height: 120

            StoreMark { kind: table.kind === "Offline" ? "ShopOrText" : "Online"; disableButton: true }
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
