import QtQuick
import Dicehaven

// A titled card of rows.
Card {
    property alias title: heading.words
    default property alias rows: column.data

    width: 796
    height: 764

    Heading { id: heading; x: 40; y: 26; width: parent.width - 2 * x; size: 52 }
    Column { id: column; x: 24; y: 124; width: parent.width - 2 * x; spacing: 29 }
}
