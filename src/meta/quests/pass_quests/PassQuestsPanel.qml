import QtQuick
import Dicehaven
import Dicehaven.Texts

// The pop-up of the battle pass's quests of the day, over the battle pass's panel or over the menu.
Dialog {
    id: panel

    name: "passQuests"
    title: PassQuestTexts.title
    showOn: ["Open_BattlePassQuests"]
    hideOn: ["Close_BattlePassQuests", "Start_Game"]
    showHooks: Handler { name: "OnQuestPanelOpened" }
    width: 2000
    height: 1160

    PassQuestList {
        anchors { fill: panel.body; bottomMargin: Theme.margin }
    }
}
