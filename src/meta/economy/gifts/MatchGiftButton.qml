import QtQuick
import Dicehaven

// Beside the board in an online match: offers a gift to the player across it.
RoundButton {
    id: button

    name: "match:gift"
    icon: "gift"
    handler: "OnOpponentGiftClicked"

    View { type: "MatchGiftButtonView" }
    Spinner { id: loading; anchors.centerIn: parent; width: button.width * 1.2 }
}
