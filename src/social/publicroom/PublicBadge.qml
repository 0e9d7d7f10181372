import QtQuick
import Dicehaven

// One badge slot of a message's sender. A tap tells for a moment what the badge means.
PressButton {
    id: badge

    property bool isDescribed: false

    width: Theme.touchSize
    height: Theme.touchSize
    visible: false

    View { type: "PublicBadgeView" }
    Picture { id: picture; anchors.centerIn: parent; width: 76; height: 76; fit: Picture.Contain }
    Card {
        z: 2
        y: -height - 8
        width: 560
        height: descriptionText.implicitHeight + 40
        tone: "cream"
        visible: badge.isDescribed
        Paragraph { id: descriptionText; anchors { fill: parent; margins: 20 } color: Theme.ink; size: Theme.smallestSize }
    }
}
