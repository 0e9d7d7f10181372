import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the player has bought, oldest first, each with its date. The shop's header opens it.
Dialog {
    id: panel

    name: "history"
    width: 1500
    height: 1100
    title: PurchaseHistoryTexts.title
    showOn: ["Open_PurchaseHistory"]
    showHooks: Handler { name: "OnPurchaseHistoryPanelClicked" }

    View {
        type: "PurchaseHistoryView"
        property Component elementToInstantiate: row
        property Item gridTransform: rows.container
        property Item noPurchaseYet: empty
        property Item rowList: rows
    }
    Component { id: row; PurchaseHistoryRow {} }

    Card {
        anchors.fill: panel.body
        tone: "well"

        ScrollColumn { id: rows; name: "history:rows"; anchors { fill: parent; margins: 12 } }
        StatusNote { id: empty; status: "empty"; emptyIcon: "receipt"; emptyWords: PurchaseHistoryTexts.noPurchaseYet }
    }
}
