import QtQuick
import Dicehaven

// A season's scene behind the battle pass's page, darkened towards the strip of cards.
Item {
    required property string season

    anchors.fill: parent
    visible: false

    Picture { anchors.fill: parent; sprite: "backgrounds/loading_" + parent.season; fit: Picture.Cover }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#B0101A24" }
            GradientStop { position: 0.45; color: "#D8101A24" }
            GradientStop { position: 1.0; color: "#F0101A24" }
        }
    }
}
