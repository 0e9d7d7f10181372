import QtQuick
import Dicehaven

// The menu's festive button: the festival's picture on a disc, shown while a festival is current. A tap shrinks it for
// a while with a burst of sparks and plays the festival's greeting.
Item {
    id: button

    readonly property alias icon: icon
    readonly property alias iconParent: iconParent
    readonly property alias particle: particle
    readonly property alias hitParticles: hit

    width: 132
    height: 132
    visible: false

    Particles {
        id: hit
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        sprites: ["ui/spark"]; colors: [Theme.brass, Theme.cream]
        count: 16; size: 36; life: 0.6; distance: 150
    }
    Particles {
        id: particle
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        sprites: ["ui/spark"]; colors: [Theme.brass]
        count: 28; size: 44; life: 1.6; distance: 320; fall: 120
    }
    Item {
        id: iconParent
        anchors.fill: parent

        PressButton {
            anchors.fill: parent
            name: "festive"
            handler: "OnFestivalEventClicked"

            CapsuleSkin { tone: "night" }
            Picture { id: icon; anchors.centerIn: parent; width: 104; height: 104; sprite: "festivals/lantern" }
            ClickReporter { parentPanelName: "Menu"; buttonEventName: "festive" }
        }
    }
}
