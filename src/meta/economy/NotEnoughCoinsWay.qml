import QtQuick
import Dicehaven

// One way to coins in the dialog for a player short of them: its glyph where the line begins, then its words.
Item {
    id: way

    property string icon
    property var words

    height: 96

    Picture {
        id: disc
        x: Language.fromStart(0, width, way.width)
        width: 96
        height: width
        sprite: "ui/disc"
        color: Theme.panel

        Icon { anchors.centerIn: parent; size: 56; icon: way.icon }
    }
    Label {
        x: Language.fromStart(disc.width + Theme.gap, width, way.width)
        anchors.verticalCenter: disc.verticalCenter
        width: way.width - disc.width - Theme.gap
        leading: true
        words: way.words
    }
}
