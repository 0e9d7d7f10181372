import QtQuick
import Dicehaven

// One line of a friend chat: the player's own at the end of the row, the friend's at its start. The view sets the
// frame's width from the line's length; a long line wraps.
Item {
    id: bubble

    property bool sent: false
    readonly property bool _atEnd: sent !== Language.rightToLeft

    width: parent ? parent.width : 0
    height: frame.height

    View {
        type: "FriendsChatMessageView"
        property Item text: line
        property Item frame: frame
        property real frameScalePersianCoef: 26
        property real frameScaleEnglishCoef: 28
        property real widest: bubble.width * 0.78
    }

    Card {
        id: frame
        x: bubble._atEnd ? bubble.width - width : 0
        width: 400
        height: Math.max(96, line.height + 40)
        tone: bubble.sent ? "turquoise" : "night"

        TextElement {
            id: line
            anchors { left: parent.left; right: parent.right; leftMargin: 36; rightMargin: 36; verticalCenter: parent.verticalCenter }
            wrapMode: Text.Wrap
            horizontalAlignment: rightToLeft ? Text.AlignRight : Text.AlignLeft
            color: Theme.cream
            font.family: Theme.bodyFont
            font.pixelSize: 40
        }
    }
}
