import QtQuick
import Dicehaven

// A glyph, a name and a switch. The whole row takes the tap, and it reads in the direction of the language.
Toggle {
    id: row

    property alias icon: glyph.icon
    property alias words: caption.words
    property alias track: track

    width: 760
    height: 132
    opacity: interactable ? 1 : Theme.disabledOpacity

    CardSkin { tone: "row" }
    Icon {
        id: glyph
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        LayoutMirroring.enabled: caption.rightToLeft
        size: 64
    }
    Paragraph {
        id: caption
        anchors { fill: parent; leftMargin: rightToLeft ? 212 : 116; rightMargin: rightToLeft ? 116 : 212 }
        leading: true
        size: 40
    }
    SwitchTrack {
        id: track
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        LayoutMirroring.enabled: caption.rightToLeft
        isOn: row.isOn
    }
}
