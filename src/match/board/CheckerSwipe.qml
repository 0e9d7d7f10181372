import QtQuick
import Dicehaven

// The flick of the wrist that sends a checker on its way.
Clip {
    id: clip

    required property Item turner
    required property Item wake
    required property real twist

    ClipEvent { handler: "OnStart" }
    ParallelAnimation {
        NumberAnimation { target: clip.turner; property: "rotation"; to: clip.twist; duration: 110 }
        NumberAnimation { target: clip.wake; property: "opacity"; to: 0.8; duration: 110 }
    }
    ParallelAnimation {
        NumberAnimation { target: clip.turner; property: "rotation"; to: 0; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { target: clip.wake; property: "opacity"; to: 0; duration: 200 }
    }
    ClipEvent { handler: "OnFinish" }
}
