import QtQuick
import Dicehaven

// The lit skin of a seat's card, which fades in and out at each change of turn. Faded whole, it had all that the card
// shows drawn again in every frame of its fade: its border, where the rim and the glow lie, fades in four strips round
// the card, and the face within them, a few levels brighter than the night's, in three steps. It is a picture painted
// at the size it is shown, which the strips copy: as a `BorderImage`, every strip filtered its part of the skin scaled
// to the window in every frame of the fade.
Item {
    id: skin

    // From 0 to 1.
    property real shown: 0
    readonly property int border: 60

    anchors.fill: parent
    anchors.margins: -24
    z: -1
    visible: shown > 0

    Repeater {
        // The border's strips above, below, left and right, then the face.
        model: [
            Qt.rect(0, 0, skin.width, skin.border),
            Qt.rect(0, skin.height - skin.border, skin.width, skin.border),
            Qt.rect(0, skin.border, skin.border, skin.height - 2 * skin.border),
            Qt.rect(skin.width - skin.border, skin.border, skin.border, skin.height - 2 * skin.border),
            Qt.rect(skin.border, skin.border, skin.width - 2 * skin.border, skin.height - 2 * skin.border)
        ]

        Item {
            required property rect modelData
            required property int index

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            clip: true
            opacity: index < 4 ? skin.shown : Math.round(skin.shown * 3) / 3

            Picture {
                x: -parent.x
                y: -parent.y
                width: skin.width
                height: skin.height
                sprite: "ui/box_lit"
                fit: Picture.Stretch
                border: skin.border
            }
        }
    }
}
