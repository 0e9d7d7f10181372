import QtQuick
import Dicehaven

// One of the glyphs in art/icons, in any colour.
Picture {
    property string icon
    property real size: 72

    sprite: icon ? "icons/" + icon : ""
    color: Theme.brass
    width: size
    height: size
}
