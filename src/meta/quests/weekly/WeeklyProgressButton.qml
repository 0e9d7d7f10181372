import QtQuick
import Dicehaven

// The menu's way to the daily quests, shown while the week runs outside the mini festivals.
RoundButton {
    id: button

    // As large as the daily reward's disc beside it, and as clear of the note on uploads below.
    width: 132
    name: "weeklyQuests"
    icon: "quests"
    tone: "night"
    handler: "ClickOnOpenWeeklyprogress"
    visible: false

    ClickReporter { parentPanelName: "Menu"; buttonEventName: button.name }
}
