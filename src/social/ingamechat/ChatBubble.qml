import QtQuick
import Dicehaven

// A line said a moment ago, beside the card of the one who said it. The view sets its width by the line's length.
Item {
    id: bubble

    // Which side its tail is on.
    property bool pointsRight: false
    readonly property alias text: words

    width: 400
    height: Math.max(120, words.contentHeight + 48)
    visible: false

    Card { anchors.fill: parent; tone: "cream" }
    Picture {
        x: bubble.pointsRight ? bubble.width - width - 40 : 40
        y: bubble.height - 12
        width: 56
        height: 44
        sprite: "ingamechat/bubble_tail"
        mirror: bubble.pointsRight
    }
    Paragraph {
        id: words
        anchors.centerIn: parent
        width: parent.width - 64
        size: 42
        leading: true
        fontSizeMode: Text.FixedSize
        height: contentHeight
        color: Theme.ink
    }
}
