import QtQuick
import Dicehaven

// A tab that opens the online or the offline boards.
Tab {
    property bool online
    // Whether the online boards are the ones open.
    property bool showsOnline

    width: 290
    handler: "OnSectionClicked"
    argument: online
    selected: showsOnline === online
    tone: selected ? "brass" : "night"
}
