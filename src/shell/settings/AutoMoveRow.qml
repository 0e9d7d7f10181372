import QtQuick
import Dicehaven
import Dicehaven.Texts

SettingRow {
    icon: "bolt"
    words: SettingsTexts.autoMove
    setting: "SettingsAutoMove"
    handler: "OnSettingAutoMoveWithOneMoveOptClickedAction"
}
