import QtQuick
import Dicehaven

// The menu's way to the rating, with its mark until the player has rated.
RoundButton {
    id: button

    readonly property alias notif: notif

    name: "rateUs"
    icon: "star"
    tone: "night"
    event: "Open_RateUs"

    ClickReporter { parentPanelName: "Menu"; buttonEventName: button.name }
    Badge { id: notif; x: Language.rightToLeft ? 0 : button.width - width; visible: false }
}
