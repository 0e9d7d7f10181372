import QtQuick
import Dicehaven

// One achievement. The card keeps its place in the grid and what the player has done from the start; what it shows
// is made as it first comes into sight, since most players never open most of the panel's pages.
Item {
    id: card

    required property int index

    width: 680
    height: 440
    onVisibleChanged: if (visible) face.active = true

    View { type: "AchievementUi" }
    Loader {
        id: face
        active: false
        sourceComponent: AchievementCardFace { index: card.index }
    }
}
