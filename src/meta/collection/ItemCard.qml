import QtQuick
import Dicehaven

// One item in a grid. Its view sets the state, from the start; what it shows is made as it first comes into sight,
// since most of a catalogue's cards are never seen in a run.
Item {
    id: itemCard

    property string name
    property bool owned: false
    property bool chosen: false
    // The name of its UnlockMethod.
    property string method
    property int pieces: 0
    property int piecesNeeded: 1
    // In place of the sign's own words.
    property var signWords
    // Just the picture, as in the sticker picker.
    property bool bare: false
    // What its face shows, as CollectionItemView::ShowOn gives it: the name of its CollectionItemType, its quality, its
    // pictures, its words and whether it is golden.
    property string kind
    property int quality: 0
    property var pictures: []
    property var words: ""
    property bool golden: false
    // A dice set's six faces, shown beneath its picture.
    property var faces: []
    // Where the face ends above the card's foot.
    property real faceBottom: bare ? 18 : 104

    // Until the card is first seen, neither is made.
    readonly property Item face: content.item ? content.item.face : null
    readonly property Item sign: content.item ? content.item.sign : null

    width: 300
    height: 372
    onVisibleChanged: if (visible) content.active = true

    Loader {
        id: content
        anchors.fill: parent
        active: false
        sourceComponent: ItemCardContent { card: itemCard }
    }
}
