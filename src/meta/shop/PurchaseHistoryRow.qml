import QtQuick
import Dicehaven

// One purchase: what it was where the line begins, and when at its end.
Item {
    id: row

    width: parent.width
    height: 110

    View { type: "PurchaseHistoryElement" }

    CardSkin { tone: "row" }
    Label {
        id: productName
        x: Language.fromStart(36, width, row.width)
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - dateText.width - 108
        leading: true
        bold: true
    }
    Label {
        id: dateText
        x: Language.fromStart(row.width - width - 36, width, row.width)
        anchors.verticalCenter: parent.verticalCenter
        width: 480
        size: Theme.captionSize
        color: Theme.muted
        horizontalAlignment: Language.rightToLeft ? Text.AlignLeft : Text.AlignRight
    }
}
