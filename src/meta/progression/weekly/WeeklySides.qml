import QtQuick
import Dicehaven

// A row of the dice table: its name, then the player's figure and the rivals' in their columns.
Item {
    property alias words: caption.words
    property alias own: ownFigure
    property alias rival: rivalFigure
    property bool bold: true

    height: 96
    LayoutMirroring.enabled: Language.rightToLeft
    LayoutMirroring.childrenInherit: true

    Label {
        id: caption
        anchors { left: parent.left; right: ownFigure.left; verticalCenter: parent.verticalCenter }
        leading: true
        color: Theme.muted
    }
    Label {
        id: ownFigure
        anchors { right: rivalFigure.left; verticalCenter: parent.verticalCenter }
        width: 300
        size: Theme.headingSize
        bold: parent.bold
    }
    Label {
        id: rivalFigure
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 300
        size: Theme.headingSize
        bold: parent.bold
    }
}
