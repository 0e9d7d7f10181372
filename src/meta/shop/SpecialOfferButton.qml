import QtQuick
import Dicehaven

// The menu's way to the weekend offer, shown while there is one. A lantern in brass, lit from behind.
Item {
    id: root

    // Goes from 0 to 1 and back while the button shows.
    property real glow: 0

    width: 140
    height: 140

    Picture {
        anchors.centerIn: parent
        width: 230
        height: width
        sprite: "ui/glow"
        color: Theme.brass
        opacity: 0.25 + 0.25 * root.glow
    }
    RoundButton {
        id: button

        anchors.fill: parent
        name: "specialOffer"
        icon: "lantern"
        tone: "brass"
        handler: "OnSpecialOfferClicked"

        ClickReporter { parentPanelName: "Menu"; buttonEventName: button.name }
    }

    SequentialAnimation on glow {
        loops: Animation.Infinite
        running: root.visible
        NumberAnimation { from: 0; to: 1; duration: 1400; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 1400; easing.type: Easing.InOutSine }
    }
}
