import QtQuick
import Dicehaven

// One of Tabs. Its handler gets its `index`.
ActionButton {
    property int index: 0
    property bool selected: parent.currentIndex === index

    width: 400
    height: 112
    tone: selected ? "turquoise" : "night"
    argument: index
    onTapped: if (parent instanceof Tabs) parent.currentIndex = index
}
