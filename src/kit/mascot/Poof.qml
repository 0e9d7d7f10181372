import QtQuick
import Dicehaven

// A puff of steam that plays once when it is shown.
Item {
    id: poof

    width: 400
    height: 400
    visible: false

    View { type: "Poof" }
    Picture { id: steam; anchors.fill: parent; sprite: "mascot/poof" }
    ClipPlayer {
        initialClip: "Poof"

        Clip {
            name: "Poof"
            ParallelAnimation {
                NumberAnimation { target: steam; property: "scale"; from: 0.6; to: 2; duration: 500; easing.type: Easing.OutCubic }
                NumberAnimation { target: steam; property: "opacity"; from: 1; to: 0; duration: 500; easing.type: Easing.InQuad }
            }
            ClipEvent { handler: "OnPoofFinished" }
        }
    }
}
