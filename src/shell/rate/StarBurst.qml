import QtQuick
import Dicehaven

// The sparkle over a star as it is tapped.
Item {
    id: burst

    readonly property alias animator: animator

    width: 150
    height: 150
    visible: false

    Picture { id: sparkle; anchors.fill: parent; sprite: "icons/star8"; color: Theme.cream; opacity: 0 }
    ClipPlayer {
        id: animator

        Clip {
            name: "Poof"
            ParallelAnimation {
                NumberAnimation { target: sparkle; property: "scale"; from: 0.6; to: 1.8; duration: 400; easing.type: Easing.OutCubic }
                NumberAnimation { target: sparkle; property: "opacity"; from: 0.9; to: 0; duration: 400; easing.type: Easing.InQuad }
            }
        }
    }
}
