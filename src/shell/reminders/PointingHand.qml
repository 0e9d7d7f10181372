import QtQuick
import Dicehaven

// A hand that bobs towards what it points at: down, unless `turn` says otherwise (-90 points to the left). Shown for a
// few seconds at a time.
Item {
    id: hand

    property real turn: 180

    width: 150
    height: 150
    visible: false

    Item {
        anchors.fill: parent
        rotation: hand.turn

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 150
            icon: "point"
            color: Theme.cream

            SequentialAnimation on y {
                running: hand.visible
                loops: Animation.Infinite
                NumberAnimation { from: 10; to: -20; duration: 420; easing.type: Easing.InOutSine }
                NumberAnimation { from: -20; to: 10; duration: 420; easing.type: Easing.InOutSine }
            }
        }
    }
}
