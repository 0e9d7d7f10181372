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

    // The words keep clear of the capsule's ends, and of the picture, by these. Words that would still be cut at the
    // smallest size, as some languages' long ones are in a narrow button, come closer to the ends and to the picture:
    // the rounded ends leave room beside a line of that size.
    readonly property bool _tight: atSmallest.advanceWidth > width - 72 - (mark.sprite ? mark.width + 16 : 0)
    readonly property real _edge: _tight ? Math.round(height * 0.12) : 36

    TextMetrics {
        id: atSmallest
        font.family: caption.font.family
        font.bold: caption.font.bold
        font.pixelSize: caption.minimumPixelSize
        text: caption.text
    }
    CapsuleSkin { id: skin; tone: "brass" }
    Picture {
        id: mark
        readonly property real room: sprite ? width + (button._tight ? 8 : 16) : 0

        x: Language.fromStart((button.width - room - caption.contentWidth) / 2, width, button.width)
        anchors.verticalCenter: caption.verticalCenter
        width: button.height * 0.52
        height: width
        sprite: button.icon ? "icons/" + button.icon : button.sprite
        color: !button.icon ? "white" : button.tone === "night" ? Theme.brass : caption.color
    }
    Label {
        id: caption
        x: Language.fromStart(button._edge + mark.room, width, button.width)
        y: (button.height - height) / 2 - 2
        width: button.width - 2 * button._edge - mark.room
        size: Math.min(64, button.height * 0.39)
        bold: true
        color: Theme.inkOn(button.tone)
    }
}
