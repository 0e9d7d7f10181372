import QtQuick
import Dicehaven

// The menu's way to the gifts panel, with the mark of gifts that have been given.
RoundButton {
    id: button

    width: 150
    name: "gifts"
    icon: "gift"
    tone: "night"
    handler: "OnGiftsPanelClicked"
    event: "Open_Gifts"

    View { type: "GiftsButtonView" }
    ClickReporter { parentPanelName: "Menu"; buttonEventName: button.name }
    Badge { id: mark; x: Language.rightToLeft ? 0 : button.width - width; y: 4 }
}
