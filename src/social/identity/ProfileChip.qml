import QtQuick
import Dicehaven

// The player in the menu's corner, and the way to the profile. The avatar leads the line and the flag ends it, mirrored
// where the language reads from the right.
Item {
    id: chip

    readonly property alias nameText: nameText
    readonly property alias badges: badges

    function lead(x, width) { return Language.fromStart(x, width, chip.width) }

    width: 720
    height: 152

    PressButton {
        anchors.fill: parent
        name: "profile"
        event: "Open_Profile"

        CapsuleSkin {}
        MyAvatar { x: chip.lead(14, width); y: 12; width: 128 }
        NameLabel {
            id: nameText
            x: chip.lead(172, width)
            y: 14
            width: 416
            size: 46
            leading: true
        }
        MyFlag { x: chip.lead(592, width); y: 18; width: 80 }
        ExperienceBar { x: chip.lead(166, width); y: 76; width: 506; height: 68 }
    }
    BadgeRow {
        id: badges
        x: chip.lead(150, width)
        y: parent.height
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        badgeSize: 72
        room: 570
    }
}
