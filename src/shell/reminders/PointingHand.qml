import QtQuick
import Dicehaven

// A hand that bobs towards what it points at, from above. Shown for a few seconds at a time.
Item {
    id: hand

    width: 150
    height: 150
    visible: false

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 150
        icon: "point"
        rotation: 180
        color: Theme.cream

        SequentialAnimation on y {
            running: hand.visible
            loops: Animation.Infinite
            NumberAnimation { from: -20; to: 10; duration: 420; easing.type: Easing.InOutSine }
            NumberAnimation { from: 10; to: -20; duration: 420; easing.type: Easing.InOutSine }
        }
    }
}
