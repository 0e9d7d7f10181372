import QtQuick
import Dicehaven

// One line of the match's chat: the player's own at the end of the row, the rival's at its start. The view sets the
// frame's width by the length of the line.
Item {
    id: line

    property bool mine: false

    width: parent ? parent.width : 0
    height: frame.height

    View { type: "IngameChatView"; property real defaultFrameWidth: 150; property real frameWidthPerCharacter: 24 }

    Card {
        id: frame
        x: line.mine !== Language.rightToLeft ? line.width - width : 0
        width: 150
        height: Math.max(104, text.contentHeight + 40)
        tone: line.mine ? "turquoise" : "lit"

        Paragraph {
            id: text
            anchors.centerIn: parent
            width: parent.width - 56
            size: 40
            leading: true
            fontSizeMode: Text.FixedSize
            height: contentHeight
            color: Theme.inkOn(frame.tone)
        }
    }
}
