import QtQuick
import Dicehaven

// The festival's mark on a tab or a button, at the corner where its line ends; shown during the festivals that have
// one.
Picture {
    x: Language.rightToLeft ? -12 : parent.width - width + 12
    y: -18
    z: 1
    width: 64
    height: 64
    visible: false
}
