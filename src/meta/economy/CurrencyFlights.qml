import QtQuick
import Dicehaven

Item {
    anchors.fill: parent

    View { type: "CreditCoinsParent" }
    CurrencyBundle { id: coins; currency: 0; sprite: "ui/coin" }
    CurrencyBundle { id: tickets; currency: 1; sprite: "ui/ticket"; count: 5 }
    CreditCoin { id: singleCoin; currency: 0; sprite: "ui/coin" }
    CreditCoin { id: singleTicket; currency: 1; sprite: "ui/ticket" }
}
