import QtQuick
import Dicehaven

// A full screen over the menu, with its title and the way back. Lay the content out in `body`.
//
// The back button stands in the top corner where the language begins, its arrow pointing back along the line: top left
// in English, top right in Persian and Arabic. A page's own buttons up there take the other corner.
Panel {
    id: page

    // Its back button is "<name>:back".
    property string name
    property alias title: heading.words
    property alias heading: heading
    // Its own buttons take the top corner that the back button leaves free.
    property bool keepsTheOtherCorner: false
    readonly property alias body: body

    isPage: true
    transform: Translate { y: (1 - page.progress) * 48 }

    Backdrop { z: -2 }
    RoundButton {
        x: Language.fromStart(Theme.margin, width, page.width)
        y: 40
        name: page.name + ":back"
        icon: Language.rightToLeft ? "forward" : "back"
        onTapped: Navigator.back()
    }
    Heading { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 32; width: 1000; size: Theme.titleSize }
    Divider { anchors.horizontalCenter: parent.horizontalCenter; y: 140; width: 560 }
    Item { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight } }
}
