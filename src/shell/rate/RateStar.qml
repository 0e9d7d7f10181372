import QtQuick
import Dicehaven

// One star of a rating: its outline, and the filled star that takes its place when it is chosen.
PressButton {
    id: star

    property int stars
    readonly property alias outline: outline
    readonly property alias filled: filled

    width: 150
    height: 150
    handler: "OnStarsClicked"
    argument: stars

    Picture { id: outline; anchors.fill: parent; sprite: "icons/star"; color: Theme.brass }
    Picture { id: filled; anchors.fill: parent; sprite: "icons/star_filled"; color: Theme.brass; visible: false }
}
