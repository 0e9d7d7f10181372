import QtQuick
import Dicehaven

// A switch that shows one of the player's settings, wherever it stands.
SwitchRow {
    // The key under which the setting is stored.
    required property string setting

    width: parent.width

    View { type: "SettingSwitch" }
}
