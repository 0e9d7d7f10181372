import QtQuick
import Dicehaven

// The player in the menu's corner, and the way to the profile.
Item {
    readonly property alias nameText: nameText
    readonly property alias badges: badges

    width: 720
    height: 152

    PressButton {
        anchors.fill: parent
        name: "profile"
        event: "Open_Profile"

        CapsuleSkin {}
        MyAvatar { x: 14; y: 12; width: 128 }
        Label { id: nameText; x: 172; y: 14; width: 416; size: 46; bold: true; horizontalAlignment: Text.AlignLeft }
        MyFlag { x: 592; y: 18; width: 80 }
        ExperienceBar { x: 166; y: 76; width: 506; height: 68 }
    }
    BadgeRow { id: badges; x: 150; y: parent.height; badgeSize: 72; room: 570 }
}
