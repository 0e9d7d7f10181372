import QtQuick
import Dicehaven

// A glyph over its name, for the main menu's bottom bar.
PressButton {
    id: button

    property alias icon: glyph.icon
    property alias words: caption.words

    // Seven fit between the corners' round buttons, on a phone held sideways as well.
    width: 214
    height: 190

    ClickReporter { parentPanelName: "Menu"; buttonEventName: button.name }
    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 100 }
    // A long name may reach a little past the button, over the gaps beside the neighbours' shorter ones, so that it
    // keeps the size of theirs.
    Label { id: caption; x: -14; y: 122; width: parent.width + 28; size: Theme.captionSize; minimumPixelSize: 22 }
}
