import QtQuick
import Dicehaven

// A tab that opens one of the shop's panels, by the panel's number.
Tab {
    // The number of the panel that is open.
    property int current

    width: 420
    height: Theme.touchSize
    selected: index === current
    handler: "OnShopPanelsClicked"
}
