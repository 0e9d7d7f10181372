import QtQuick
import Dicehaven
import Dicehaven.Texts

// Offered after two online wins in a row: a rating, and for five stars two boxes, a legendary box and 50 tickets.
Dialog {
    id: popup

    name: "rewardedRate"
    title: RateUsTexts.rewardedTitle
    height: 1000
    // Whether a five here still pays the prizes; once they are paid the stars are asked for without naming them.
    property bool prizesOpen: true

    View {
        type: "RewardedRateUsView"
        property list<Item> starsImages: stars.outlines
        property list<Item> filledStars: stars.filled
        property Item rateUsPopup: popup
        property Item prizeThanks: prizeThanks
        property Item plainThanks: plainThanks
    }

    Item {
        id: mainPanel
        anchors.fill: popup.body

        Paragraph {
            width: parent.width
            words: popup.prizesOpen ? RateUsTexts.rewardedQuestion : RateUsTexts.question
            size: Theme.bodySize
        }
        Row {
            visible: popup.prizesOpen
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170
            spacing: 64
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            RateUsPrize { box: true; amount: "× 2" }
            RateUsPrize { box: true; legendary: true; amount: "× 1" }
            RateUsPrize { sprite: "ui/ticket"; amount: "× 50" }
        }
        RateStars { id: stars; name: "rewardedRate:star"; anchors.horizontalCenter: parent.horizontalCenter; y: 400 }
        DialogButtons {
            anchors.bottomMargin: 0
            ActionButton { id: submitButton; name: "rewardedRate:submit"; words: RateUsTexts.submit; handler: "OnRateSubmitClicked" }
        }
    }
    Item {
        id: thanksForYourVote_5Star
        anchors.fill: popup.body

        // The prizes are named only by the five that pays them.
        RateUsThanks { id: prizeThanks; words: RateUsTexts.rewardedThanksForFive }
        RateUsThanks { id: plainThanks; words: RateUsTexts.thanksForFive; visible: false }
        DialogButtons {
            anchors.bottomMargin: 0
            ActionButton { name: "rewardedRate:reconsider"; tone: "night"; words: RateUsTexts.reconsider; handler: "OnReconsiderClicked" }
            ActionButton { name: "rewardedRate:store"; width: 560; icon: "share"; words: RateUsTexts.storePage; handler: "OpenRatePage" }
        }
    }
    Item {
        id: thanksForYourVote_No5Star
        anchors.fill: popup.body

        RateUsThanks { words: RateUsTexts.thanksForRating }
        DialogButtons {
            anchors.bottomMargin: 0
            ActionButton { name: "rewardedRate:reconsider2"; tone: "night"; words: RateUsTexts.reconsider; handler: "OnReconsiderClicked" }
            ActionButton { name: "rewardedRate:done"; words: CommonTexts.ok; onTapped: popup.hide() }
        }
    }
}
