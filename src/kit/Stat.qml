import QtQuick
import Dicehaven

// A figure under its name.
Column {
    property alias words: caption.words
    property alias caption: caption
    property alias value: figure

    width: 240

    Caption { id: caption; width: parent.width }
    Label { id: figure; width: parent.width; size: Theme.headingSize; bold: true }
}
