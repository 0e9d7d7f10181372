import QtQuick
import Dicehaven

// The menu's bell, which opens the list of what waits and counts it on its badge.
RoundButton {
    readonly property alias badge: badge

    name: "reminders"
    icon: "bell"
    event: "Open_Reminders"

    Badge { id: badge; x: Language.rightToLeft ? -8 : parent.width - width + 8; y: -8; visible: false }
}
