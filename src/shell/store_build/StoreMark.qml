import QtQuick
import Dicehaven

// The store build's mark on the item it stands in. `kind` is "Online", "Avatar" or "ShopOrText", or empty for a mark
// that applies in every mode; see BazarView.
View {
    type: "BazarView"

    property string kind
    // The item exists only in the store build.
    property bool activeOnBazarMode: false
    // Where the rule applies, the item's button is switched off instead of the item moving under `newParent`.
    property bool disableButton: false
    property Item newParent: null
}
