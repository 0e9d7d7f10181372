import QtQuick
import Dicehaven
import Dicehaven.Texts

// The rating that the menu asks for: five stars to choose, then thanks for five or for fewer.
Dialog {
    id: panel

    // The mark on the menu's entry, until the player has rated.
    required property Item menuNotif

    name: "rateUs"
    showOn: ["Open_RateUs"]
    title: RateUsTexts.title
    height: 900

    View {
        type: "RateUsView"
        property list<Item> starsImages: stars.outlines
        property list<Item> filledStars: stars.filled
        property Item poof: burst
        property QtObject poofAnimator: burst.animator
        property Item menuNotif: panel.menuNotif
    }

    // Above the three panels: the promise of the five-star reward.
    Item {
        id: gief5ParentForNoneIranianHide
        anchors { top: panel.body.top; horizontalCenter: parent.horizontalCenter }
        width: panel.body.width
        height: 80

        Row {
            id: gief5
            anchors.centerIn: parent
            spacing: 16
            layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Picture { width: 64; height: 64; sprite: "ui/coin"; anchors.verticalCenter: parent.verticalCenter }
            Label { words: RateUsTexts.fiveStarReward; color: Theme.brass; size: Theme.captionSize; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Item {
        id: rateUsNormalPanel
        anchors { fill: panel.body; topMargin: 96 }

        Paragraph { width: parent.width; words: RateUsTexts.question; size: Theme.bodySize }
        RateStars { id: stars; name: "rateUs:star"; anchors.horizontalCenter: parent.horizontalCenter; y: 170 }
        DialogButtons {
            anchors.bottomMargin: 0
            ActionButton { name: "rateUs:submit"; words: RateUsTexts.submit; handler: "OnRateSubmitClicked" }
        }
    }
    Item {
        id: alreadyGave5StarPanel
        anchors { fill: panel.body; topMargin: 96 }
        visible: false

        RateUsThanks { words: RateUsTexts.thanksForFive }
        DialogButtons {
            anchors.bottomMargin: 0
            ActionButton { name: "rateUs:again5"; tone: "night"; words: RateUsTexts.rateAgain; handler: "RateAgain" }
            ActionButton { name: "rateUs:store"; width: 560; icon: "share"; words: RateUsTexts.storePage; handler: "OpenRatePage" }
        }
    }
    Item {
        id: gaveLessThan5StarPanel
        anchors { fill: panel.body; topMargin: 96 }
        visible: false

        RateUsThanks { words: RateUsTexts.thanksForRating }
        DialogButtons {
            anchors.bottomMargin: 0
            ActionButton { name: "rateUs:again"; tone: "night"; words: RateUsTexts.rateAgain; handler: "RateAgain" }
        }
    }

    StarBurst { id: burst }
}
