import QtQuick
import Dicehaven

// The bartender's right arm, with its shoulder at the item's origin. At 0 degrees it hangs straight down.
Item {
    property real shoulder: 0
    property real elbow: 0

    Item {
        rotation: parent.shoulder

        Picture { x: -65; y: -60; width: 130; height: 270; sprite: "mascot/upper_arm" }
        Item {
            y: 152
            rotation: parent.parent.elbow

            Picture { x: -75; y: -55; width: 150; height: 330; sprite: "mascot/forearm" }
        }
    }
}
