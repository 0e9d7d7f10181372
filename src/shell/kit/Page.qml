import QtQuick
import Dicehaven

// A full screen over the menu, with its title and the way back. Lay the content out in `body`.
Panel {
    id: page

    // Its back button is "<name>:back".
    property string name
    property alias title: heading.words
    property alias heading: heading
    readonly property alias body: body

    isPage: true
    transform: Translate { y: (1 - page.progress) * 48 }

    Backdrop { z: -2 }
    RoundButton {
        x: Theme.margin
        y: 40
        name: page.name + ":back"
        icon: "back"
        onTapped: Navigator.back()
    }
    Heading { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 32; width: 1000; size: Theme.titleSize }
    Divider { anchors.horizontalCenter: parent.horizontalCenter; y: 140; width: 560 }
    Item { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight } }
}
