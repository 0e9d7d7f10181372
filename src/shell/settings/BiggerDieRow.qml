import QtQuick
import Dicehaven

SettingRow {
    icon: "dice"
    words: SettingsTexts.biggerDie
    setting: "SettingsMoveWithBiggerDice"
    handler: "OnSettingMoveWithBiggerDiceClickedAction"
}
