import QtQuick
import Dicehaven

// A row or a column of Tabs, of which one is current.
Grid {
    property int currentIndex: 0
    property bool vertical: false

    columns: vertical ? 1 : children.length
    spacing: 20
}
