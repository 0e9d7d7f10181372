import QtQuick
import Dicehaven

// One figure of the week: its name where a line begins, the number at the other end.
Item {
    property alias words: caption.words
    property alias value: figure
    property alias color: figure.color

    height: 96
    LayoutMirroring.enabled: Language.rightToLeft
    LayoutMirroring.childrenInherit: true

    Label {
        id: caption
        anchors { left: parent.left; right: figure.left; verticalCenter: parent.verticalCenter }
        leading: true
        color: Theme.muted
    }
    Label {
        id: figure
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 240
        size: Theme.headingSize
        bold: true
    }
}
