import QtQuick
import Dicehaven

// The button of one page of achievements, named as its page is, with the red sign of a reward waiting there.
ActionButton {
    id: header

    // An AchievementType's name, such as "Statistics".
    required property string page
    // Written by the panel.
    property bool selected: false
    readonly property alias sign: sign

    name: "ach:" + page
    handler: "SetAchPage"
    argument: page
    width: 340
    height: Theme.touchSize
    tone: selected ? "turquoise" : "night"

    Badge {
        id: sign
        objectName: header.page + "_Notif"
        x: Language.rightToLeft ? -10 : parent.width - width + 10
        y: -10
        visible: false
    }
}
