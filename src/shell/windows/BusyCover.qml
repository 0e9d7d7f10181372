import QtQuick
import Dicehaven

// Takes taps at once, but darkens only when the wait is long enough to notice.
Item {
    id: cover

    anchors.fill: parent
    visible: false

    View { type: "GlobalLoadingView" }
    Blocker {}
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        Spinner { anchors.centerIn: parent; width: 200 }

        NumberAnimation on opacity { from: 0; to: 1; duration: 400; easing.type: Easing.InQuad; running: cover.visible }
    }
}
