import QtQuick
import Dicehaven

// Everything after the loading screen, in layers from back to front.
Item {
    // What has no look.
    Item {
        id: services

        AppServices {}
    }

    Item {
        id: match
        anchors.fill: parent
    }

    Item {
        id: pages
        anchors.fill: parent
    }

    Item {
        id: popUps
        anchors.fill: parent
    }

    // Flying coins, messages and the busy cover.
    Item {
        id: overlays
        anchors.fill: parent

        GlobalWindows {}
    }
}
