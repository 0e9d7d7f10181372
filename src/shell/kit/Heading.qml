import QtQuick
import Dicehaven

// The name of a page, a card or a section.
Label {
    // Glyphs this large in the window are more than Qt keeps drawn, and are filled as outlines at every drawing that
    // touches them. A heading that is drawn again and again, with things moving over it and under it, may be drawn
    // once into a texture of its size in the window instead, while its words stand; not one under a scaled parent.
    property bool drawnOnce: false

    color: Theme.brass
    size: Theme.headingSize
    bold: true
    serif: true
    layer.enabled: drawnOnce && size * Stage.canvas.scale >= 64
    layer.textureSize: Qt.size(Math.ceil(width * Stage.canvas.scale), Math.ceil(height * Stage.canvas.scale))
}
