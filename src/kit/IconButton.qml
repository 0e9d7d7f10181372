import QtQuick
import Dicehaven

// A bare glyph in a full-sized touch target, for small actions inside rows.
PressButton {
    property alias icon: glyph.icon
    property alias color: glyph.color

    width: Theme.touchSize
    height: width

    Icon { id: glyph; anchors.centerIn: parent; size: 60 }
}
