import QtQuick
import Dicehaven

// The buttons at the foot of a Dialog, the main one last.
Row {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
    spacing: 40
}
