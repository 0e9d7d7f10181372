import QtQuick
import Dicehaven
import Dicehaven.Texts

SettingRow {
    icon: "dice"
    words: SettingsTexts.biggerDie
    setting: "SettingsMoveWithBiggerDice"
    handler: "OnSettingMoveWithBiggerDiceClickedAction"
}
