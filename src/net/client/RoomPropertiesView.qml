import QtQuick
import Dicehaven

// The current room's properties, key beside value, as the room client last heard of them. Only a run with --debug
// fills it.
Item {
    id: viewer

    // Lines it has room for; more properties than that are left out.
    property int rowCount: 24
    // A repeater counts its cells before it makes them.
    property int _cellsMade: 0
    function _cells(cells) { return _cellsMade ? Array.from({ length: cells.count }, (_, i) => cells.itemAt(i)) : [] }

    width: 980
    height: lines.height + 24

    View {
        type: "RoomPropDebugView"
        property list<Item> keys: viewer._cells(keyCells)
        property list<Item> values: viewer._cells(valueCells)
    }

    Rectangle { anchors.fill: parent; radius: 16; color: Theme.scrim; visible: lines.height > 0 }
    Row {
        id: lines
        x: 12
        y: 12
        spacing: 16
        // Keys and values are code, read from the left whatever the language.
        LayoutMirroring.enabled: false

        Column {
            Repeater {
                id: keyCells
                model: viewer.rowCount
                onItemAdded: viewer._cellsMade++

                TextElement { visible: false; width: 380; color: Theme.brass; font.pixelSize: Theme.smallestSize; elide: Text.ElideRight }
            }
        }
        Column {
            Repeater {
                id: valueCells
                model: viewer.rowCount
                onItemAdded: viewer._cellsMade++

                TextElement { visible: false; width: 560; color: Theme.cream; font.pixelSize: Theme.smallestSize; elide: Text.ElideRight }
            }
        }
    }
}
