import QtQuick
import Dicehaven

// The latticed night wall behind pages and the match.
Picture {
    anchors.fill: parent
    sprite: "backgrounds/night"
    fit: Picture.Stretch
}
