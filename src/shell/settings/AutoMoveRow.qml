import QtQuick
import Dicehaven

SettingRow {
    icon: "bolt"
    words: SettingsTexts.autoMove
    setting: "SettingsAutoMove"
    handler: "OnSettingAutoMoveWithOneMoveOptClickedAction"
}
