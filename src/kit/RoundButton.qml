import QtQuick
import Dicehaven

// A disc with a glyph.
PressButton {
    id: button

    property alias icon: glyph.icon
    property alias tone: skin.tone

    width: Theme.touchSize
    height: width

    CapsuleSkin { id: skin }
    Icon {
        id: glyph
        anchors.centerIn: parent
        size: button.width * 0.56
        color: button.tone === "night" ? Theme.brass : Theme.inkOn(button.tone)
    }
}
