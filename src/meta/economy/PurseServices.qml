import QtQuick
import Dicehaven

Item {
    required property Panel notEnoughTicketPopup
    required property Panel notEnoughCoinsPopup

    View { type: "CreditView" }
    View { type: "TicketView" }

    // The chances of a box in percent, until the title data's "LootboxChances" replaces them. The kinds' ranges follow
    // one another from the bottom; avatars take the rest.
    View {
        type: "LootBoxService"
        property real ticketChance: 20
        property real stickerChance: 15
        property real titleChance: 10
        property real checkerSetChance: 10
        property real plusChance: 5
        property real avatarChance: 40
        property real goldenChance: 5
        // The rarities of an item, for a roll from 1 to 100.
        property real commonChance: 60
        property real rareChance: 25
        property real epicChance: 10
        property real legendaryChance: 5
        property int defaultBoxes: 0
    }
}
