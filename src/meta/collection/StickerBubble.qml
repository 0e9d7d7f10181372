import QtQuick
import Dicehaven

// A speech bubble that shows a sticker for a moment.
Picture {
    // Which side its tail is on.
    property bool pointsRight: false

    width: 304
    height: 256
    sprite: "collection/bubble"
    mirror: pointsRight
    transformOrigin: pointsRight ? Item.Right : Item.Left
    visible: false

    View { type: "StickerBubbleView" }
    Picture { id: sticker; x: parent.pointsRight ? 24 : 66; y: 18; width: 214; height: width }
    Picture { id: goldenMark; anchors { left: sticker.left; top: sticker.top; margins: -14 } width: 72; height: width; sprite: "ui/level_star" }
}
