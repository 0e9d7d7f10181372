import QtQuick
import Dicehaven

// The buttons at the foot of a Dialog, the main one last: rightmost, or leftmost where the language reads from the
// right.
Row {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
    spacing: 40
    layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
}
