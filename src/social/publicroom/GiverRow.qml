import QtQuick
import Dicehaven

// One of the most generous givers of Plus: the name, and how many they have given.
Item {
    readonly property alias nameText: name
    readonly property alias scoreText: score

    width: parent.width
    height: 72
    visible: score.content !== ""

    Icon { id: gift; anchors { left: parent.left; verticalCenter: parent.verticalCenter } size: 48; icon: "gift"; color: Theme.brass }
    NameLabel { id: name; anchors { left: gift.right; leftMargin: 16; right: score.left; rightMargin: 16; verticalCenter: parent.verticalCenter } leading: true }
    Label { id: score; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 120; bold: true; color: Theme.brass }
}
