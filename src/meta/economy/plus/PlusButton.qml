import QtQuick
import Dicehaven

// Opens the Plus panel, and wears a dot while the day's tickets wait.
RoundButton {
    readonly property alias sign: sign

    name: "plus"
    icon: "crown"
    event: "Open_Plus"

    ClickReporter { parentPanelName: "Menu"; buttonEventName: "plus" }
    Badge { id: sign; x: parent.width - width; visible: false }
}
