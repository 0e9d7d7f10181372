import QtQuick
import Dicehaven

// The button of one page of achievements, named as its page is, with the red sign of a reward waiting there.
ActionButton {
    id: header

    // An AchievementType's name, such as "Statistics".
    required property string page
    // Written by the panel.
    property bool selected: false
    // Of the words at full size, what fits; the panel gives every header the smallest, so that none reads smaller than
    // its neighbours.
    readonly property real fit: Math.min(1, label.width / Math.max(1, fullSize.advanceWidth))
    property real textScale: 1
    readonly property alias sign: sign

    name: "ach:" + page
    handler: "SetAchPage"
    argument: page
    width: 340
    height: Theme.touchSize
    tone: selected ? "turquoise" : "night"
    label.size: Math.min(64, height * 0.39) * textScale

    TextMetrics {
        id: fullSize
        font.family: header.label.font.family
        font.bold: true
        font.pixelSize: Math.min(64, header.height * 0.39)
        text: header.label.text
    }

    Badge {
        id: sign
        objectName: header.page + "_Notif"
        x: Language.rightToLeft ? -10 : parent.width - width + 10
        y: -10
        visible: false
    }
}
