import QtQuick
import Dicehaven
import Dicehaven.Texts

// The gift that a membership brings, to be given to another player. Its button is "plus:gift".
Card {
    width: 700
    height: 620

    View { type: "PlusGiftConsumptionView" }

    Heading { x: 40; y: 30; width: parent.width - 2 * x; size: Theme.headingSize; words: PlusTexts.giftToGive }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        icon: "gift"
        size: 150
        color: Theme.brass

        // The gifts in hand.
        Badge { id: stock; x: parent.width - width / 2; y: -height / 2; tone: "turquoise"; visible: false }
    }
    Paragraph { x: 40; y: 320; width: parent.width - 2 * x; height: 120; words: PlusTexts.giftHint; color: Theme.muted }
    ActionButton {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 560
        name: "plus:gift"
        icon: "gift"
        words: PlusTexts.takeGift
        tone: "night"
        handler: "OnGiftConsumptionClicked"
    }
}
