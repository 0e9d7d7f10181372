import QtQuick
import Dicehaven

// One badge in a BadgeRow. A tap tells what it stands for.
PressButton {
    id: badge

    property bool isDescribed: false

    width: parent?.pitch ?? 0
    height: 110
    handler: "OnClicked"

    View { type: "BadgeView" }
    // The description would lie over whatever the next button opens.
    Connections { target: Navigator; function onButtonTapped() { badge.isDescribed = false } }

    Picture { id: picture; anchors.centerIn: parent; width: badge.parent?.badgeSize ?? 0; height: width }

    // Over everything else, and never off the screen.
    Card {
        property point foot

        parent: Stage.canvas
        x: Math.max(Theme.gap, Math.min(foot.x - width / 2, (parent?.width ?? 0) - width - Theme.gap))
        y: foot.y + 12
        z: 1
        width: descriptionText.implicitWidth + 64
        height: 92
        tone: "cream"
        visible: badge.isDescribed && badge.visible
        onVisibleChanged: foot = picture.mapToItem(parent, picture.width / 2, picture.height)

        Label { id: descriptionText; anchors.centerIn: parent; size: 38; bold: true; color: Theme.ink }
    }
}
