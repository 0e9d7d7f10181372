import QtQuick
import Dicehaven

// How a match was won, on the score screen; shown by its view.
Pill { anchors.centerIn: parent; width: 560; height: 100; tone: "turquoise"; visible: false }
