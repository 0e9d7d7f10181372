import QtQuick
import Dicehaven

// A line to type into, with a hint while it is empty.
InputElement {
    id: field

    property alias hint: placeholder.words

    width: 800
    height: Theme.touchSize
    leftPadding: 40
    rightPadding: 40
    color: Theme.cream
    selectionColor: Theme.turquoise
    font.family: placeholder.font.family
    font.pixelSize: Theme.bodySize

    CardSkin { tone: field.activeFocus ? "turquoise" : "well" }
    Label {
        id: placeholder
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        // A hint in the middle would be cut in two by the caret.
        visible: !field.displayText && (leading || !field.activeFocus)
        leading: field.horizontalAlignment !== TextInput.AlignHCenter
        color: Theme.muted
    }
}
