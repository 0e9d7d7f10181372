import QtQuick
import Dicehaven
import Dicehaven.Texts

// The dock's way to the boxes. While there is one to open, the box glows and a badge counts them.
DockButton {
    readonly property alias badge: badge
    readonly property alias lit: lit

    name: "boxes"
    icon: "boxes"
    words: ShopTexts.boxes
    event: "Open_LootBox"

    Picture {
        id: lit
        anchors.horizontalCenter: parent.horizontalCenter
        y: -12
        width: 150
        height: 150
        z: -1
        sprite: "ui/glow"
        color: Theme.brass
        opacity: 0.55
        visible: false
    }
    // On the glyph's corner where the line begins: a festival's mark takes the other.
    Badge {
        id: badge
        x: Language.rightToLeft ? parent.width / 2 + 26 : parent.width / 2 - 26 - width
        y: 4
        visible: false
    }
}
