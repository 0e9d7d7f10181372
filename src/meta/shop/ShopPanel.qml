import QtQuick
import Dicehaven

// The cards of one of the shop's tabs. Other features open a panel by its `tab` number, so the numbers stay as they are.
ScrollGrid {
    property int tab

    anchors.fill: parent
    visible: false
    layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
}
