import QtQuick
import Dicehaven

// Opens the settings page, and wears a dot until it has been opened once.
RoundButton {
    name: "settings"
    icon: "settings"
    event: "Open_Settings"
    handler: "OnNewPlusSettingsOpenClicked"

    View { type: "SettingsButtonView" }
    ClickReporter { parentPanelName: "Menu"; buttonEventName: "settings" }
    Badge { id: newBadge; x: parent.width - width }
}
