import QtQuick
import Dicehaven

Item {
    anchors.fill: parent

    View {
        type: "CreditCoinsParent"
        property list<Item> creditCoins: [coin0, coin1, coin2, coin3, coin4, coin5]
        property list<Item> ticketCoins: [ticket0, ticket1, ticket2, ticket3, ticket4]
        property Item newVouchersForAnimation: voucherBurst
        property QtObject vouchersAnimator: voucherBurst.player
    }
    CurrencyBundle { id: coins; currency: 0; sprite: "ui/coin" }
    CurrencyBundle { id: tickets; currency: 1; sprite: "ui/ticket"; count: 5 }
    CreditCoin { id: coin0; currency: 0; sprite: "ui/coin" }
    CreditCoin { id: coin1; currency: 0; sprite: "ui/coin" }
    CreditCoin { id: coin2; currency: 0; sprite: "ui/coin" }
    CreditCoin { id: coin3; currency: 0; sprite: "ui/coin" }
    CreditCoin { id: coin4; currency: 0; sprite: "ui/coin" }
    CreditCoin { id: coin5; currency: 0; sprite: "ui/coin" }
    CreditCoin { id: ticket0; currency: 1; sprite: "ui/ticket" }
    CreditCoin { id: ticket1; currency: 1; sprite: "ui/ticket" }
    CreditCoin { id: ticket2; currency: 1; sprite: "ui/ticket" }
    CreditCoin { id: ticket3; currency: 1; sprite: "ui/ticket" }
    CreditCoin { id: ticket4; currency: 1; sprite: "ui/ticket" }
    VoucherBurst { id: voucherBurst }
}
