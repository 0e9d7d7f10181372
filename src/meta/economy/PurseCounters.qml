import QtQuick
import Dicehaven

// The player's coins and tickets, the coins first in the language's direction. It keeps itself up to date, and rewards
// fly to it while it is in sight.
Row {
    spacing: 20
    layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    View {
        type: "PurseCountersView"
        property Item coinText: coins.label
        property Item coinIcon: coins.picture
        property Item ticketText: tickets.label
        property Item ticketIcon: tickets.picture
    }
    Pill { id: coins; width: 350; sprite: "ui/coin" }
    Pill { id: tickets; width: 260; sprite: "ui/ticket" }
}
