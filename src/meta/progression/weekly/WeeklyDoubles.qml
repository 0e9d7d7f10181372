import QtQuick
import Dicehaven

// One side's doubles, a count under each face.
Item {
    property alias words: caption.words
    readonly property list<Item> figures: [one, two, three, four, five, six]
    // The width of each face's column, which the row of dice above shares.
    property real faceColumn: 110

    height: 84
    LayoutMirroring.enabled: Language.rightToLeft
    LayoutMirroring.childrenInherit: true

    Label {
        id: caption
        anchors { left: parent.left; right: faces.left; verticalCenter: parent.verticalCenter }
        leading: true
        color: Theme.muted
    }
    Row {
        id: faces
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }

        Label { id: one; width: faceColumn; size: Theme.bodySize; bold: true }
        Label { id: two; width: faceColumn; size: Theme.bodySize; bold: true }
        Label { id: three; width: faceColumn; size: Theme.bodySize; bold: true }
        Label { id: four; width: faceColumn; size: Theme.bodySize; bold: true }
        Label { id: five; width: faceColumn; size: Theme.bodySize; bold: true }
        Label { id: six; width: faceColumn; size: Theme.bodySize; bold: true }
    }
}
