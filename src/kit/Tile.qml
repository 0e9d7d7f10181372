import QtQuick
import Dicehaven

// A card that can be tapped, and glows while it is the chosen one.
PressButton {
    id: tile

    property bool selected: false
    property string tone: "night"

    CardSkin { tone: tile.selected ? "lit" : tile.tone }
}
