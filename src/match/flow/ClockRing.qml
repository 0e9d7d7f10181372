import QtQuick
import Dicehaven

// A ring about a seat's portrait that empties as its time runs out. Give it the portrait's frame as its parent.
Picture {
    anchors { fill: parent; margins: -26 }
    sprite: "ui/ring"
    fillMethod: Picture.Radial
}
