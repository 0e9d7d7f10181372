import QtQuick
import Dicehaven

// The time left to answer a rematch, in a dialog above its buttons, clear of them and of the words.
ProgressBar { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 272; width: 800; fill: 1 }
