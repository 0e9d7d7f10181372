import QtQuick
import Dicehaven

// The player's coins and tickets, the coins first in the language's direction. It keeps itself up to date, and rewards
// fly to it while it is in sight.
Row {
    id: purse

    // Written by its view. A text costs its layout even where it is hidden, so a purse out of sight lays out none, and
    // shows the figures as soon as it comes into sight.
    property string coinFigure
    property string ticketFigure

    spacing: 20
    layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    View {
        type: "PurseCountersView"
        property Item coinIcon: coins.picture
        property Item ticketIcon: tickets.picture
    }
    Pill { id: coins; width: 350; sprite: "ui/coin"; words: purse.visible ? purse.coinFigure : "" }
    Pill { id: tickets; width: 260; sprite: "ui/ticket"; words: purse.visible ? purse.ticketFigure : "" }
}
