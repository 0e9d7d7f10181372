import QtQuick
import Dicehaven

// A speech bubble that shows a sticker for a moment.
Picture {
    // Which side its tail is on.
    property bool pointsRight: false

    width: 380
    height: 320
    sprite: "collection/bubble"
    mirror: pointsRight
    transformOrigin: pointsRight ? Item.Right : Item.Left
    visible: false

    View { type: "StickerBubbleView" }
    Picture { id: sticker; x: parent.pointsRight ? 34 : 86; y: 26; width: 260; height: width }
    Picture { id: goldenMark; anchors { left: sticker.left; top: sticker.top; margins: -14 } width: 84; height: width; sprite: "ui/level_star" }
}
