import QtQuick
import Dicehaven

// One side's 36 counts under its heading: a row for each face of the first die, a column for each of the second,
// doubles down the diagonal in brass.
Card {
    id: grid

    property alias title: heading.words
    // In the order of the record's text: row by row.
    property var counts: []

    readonly property int cell: 104
    readonly property var faces: [1, 2, 3, 4, 5, 6]

    width: 7 * cell + 80
    height: 7 * cell + 164
    tone: "well"

    Heading { id: heading; y: 22; width: parent.width - 60; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.bodySize }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 112
        columns: 7
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: 49

            Item {
                required property int index
                readonly property int row: Math.floor(index / 7)
                readonly property int column: index % 7

                width: grid.cell
                height: grid.cell

                // The faces of the dice head the rows and the columns.
                Picture {
                    anchors.centerIn: parent
                    width: 66
                    height: 66
                    visible: (parent.row === 0) !== (parent.column === 0)
                    sprite: visible ? "dice/ivory_" + grid.faces[Math.max(parent.row, parent.column) - 1] : ""
                }
                Label {
                    anchors.centerIn: parent
                    width: grid.cell - 8
                    visible: parent.row > 0 && parent.column > 0
                    size: 40
                    bold: parent.row === parent.column
                    color: parent.row === parent.column ? Theme.brass : Theme.cream
                    words: visible && grid.counts.length === 36 ? grid.counts[(parent.row - 1) * 6 + parent.column - 1] : ""
                }
            }
        }
    }
}
