import QtQuick
import Dicehaven

// A tip for whoever waits here, changed every half minute. Empty until the title data has brought the tips. Each tip
// is laid out once, as the tips come, and a change only shows another: a text written anew is laid out anew.
Item {
    id: line

    // With a height of its own, a long tip shrinks to it.
    property bool fitted: false
    // The view's: a record of words for each tip, and the one shown.
    property var tips: []
    property int shown: -1
    readonly property Item _tip: shown >= 0 && shown < tipRepeater.count ? tipRepeater.itemAt(shown) : null
    readonly property real contentWidth: _tip ? _tip.contentWidth : 0
    readonly property string content: _tip ? _tip.content : ""
    readonly property bool truncated: _tip ? _tip.truncated : false

    implicitHeight: _tip ? _tip.height : 0

    Repeater {
        id: tipRepeater

        model: line.tips

        Paragraph {
            width: line.width
            height: line.fitted ? line.height : undefined
            size: Theme.captionSize
            color: Theme.cream
            words: modelData
            visible: index === line.shown
        }
    }
    View {
        type: "TipView"
        property Item line: line
        property int loopTime: 30
    }
}
