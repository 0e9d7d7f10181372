import QtQuick
import Dicehaven

// The pieces collected towards an item.
ProgressBar {
    id: bar

    property int pieces: 0
    property int piecesNeeded: 1

    height: 52
    fill: pieces / piecesNeeded

    Label {
        anchors.fill: parent
        words: bar.pieces + "/" + bar.piecesNeeded
        size: Theme.captionSize
        bold: true
        style: Text.Outline
        styleColor: Theme.night
    }
}
