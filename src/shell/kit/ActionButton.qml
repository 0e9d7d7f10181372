import QtQuick
import Dicehaven

// A capsule with words on it. Brass marks the one main action of a screen; the others are "night".
PressButton {
    id: button

    property alias tone: skin.tone
    property alias words: caption.words
    property alias label: caption
    // A glyph, or a picture in its own colours such as "ui/coin", before the words: on their right in Persian and
    // Arabic.
    property string icon
    property string sprite

    width: 480
    height: 128

    CapsuleSkin { id: skin; tone: "brass" }
    Picture {
        id: mark
        readonly property real room: sprite ? width + 16 : 0

        x: Language.fromStart((button.width - room - caption.contentWidth) / 2, width, button.width)
        anchors.verticalCenter: caption.verticalCenter
        width: button.height * 0.52
        height: width
        sprite: button.icon ? "icons/" + button.icon : button.sprite
        color: !button.icon ? "white" : button.tone === "night" ? Theme.brass : caption.color
    }
    Label {
        id: caption
        x: Language.fromStart(36 + mark.room, width, button.width)
        y: (button.height - height) / 2 - 2
        width: button.width - 72 - mark.room
        size: Math.min(64, button.height * 0.39)
        bold: true
        color: Theme.inkOn(button.tone)
    }
}
