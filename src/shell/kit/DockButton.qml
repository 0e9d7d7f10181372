import QtQuick
import Dicehaven

// A glyph over its name, for the main menu's bottom bar.
PressButton {
    id: button

    property alias icon: glyph.icon
    property alias words: caption.words

    width: 250
    height: 190

    ClickReporter { parentPanelName: "Menu"; buttonEventName: button.name }
    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 100 }
    Label { id: caption; x: 8; y: 122; width: parent.width - 16; size: Theme.captionSize }
}
