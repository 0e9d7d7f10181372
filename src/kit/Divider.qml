import QtQuick
import Dicehaven

// A brass rule with a star in its middle.
Picture {
    sprite: "ui/divider"
    width: 640
    height: width / 16
}
