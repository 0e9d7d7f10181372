import QtQuick
import Dicehaven

// A portrait, cut round and set in a brass ring.
Picture {
    width: 200
    height: width
    fit: Picture.Cover
    round: true

    Picture { anchors.fill: parent; sprite: "ui/disc"; color: Theme.night; z: -1 }
    Picture { anchors.fill: parent; anchors.margins: -parent.width * 0.04; sprite: "ui/avatar_ring" }
}
