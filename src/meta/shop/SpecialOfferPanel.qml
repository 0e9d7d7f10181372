import QtQuick
import Dicehaven
import Dicehaven.Texts

// The weekend offer, opened from its menu button: what it holds, with no price and no way to buy it, and the time left
// until it ends, by the backend's clock. The view opens it once it knows that time.
Dialog {
    id: panel

    // The menu's button, which shows while there is an offer.
    required property Item menuButton

    name: "offer"
    title: SpecialOfferTexts.title
    width: 1800
    height: 1120
    hideOn: ["Start_Game"]

    View {
        type: "SpecialOfferView"
        property Item menuButton: panel.menuButton
        property Item panel: panel
        property Item nameText: offerName
        property Item plusText: plusFact.label
        property Item coinsText: coinsFact.label
        property Item ticketsText: ticketsFact.label
        property Item boxesText: boxesFact.label
        property Item dicePicture: dicePair
        property Item diceFace: diceOne
        property list<Item> digits: [h1, h2, m1, m2, s1, s2]
        // In the language's own digits: the view reads them each time it sets the clock.
        property var timeSprites: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map(digit => Language.digitSprite("lootbox", digit))
    }
    // Says when the panel is in sight, so that its countdown stops as it closes.
    View { type: "SpecialOfferMonoHandler" }

    Item {
        id: content
        anchors.fill: panel.body

        // A window on the night, with the offer's dice on its sill.
        Item {
            id: art
            x: Language.fromStart(0, width, content.width)
            width: 560
            height: content.height

            Picture { anchors.fill: parent; sprite: "shop/offer_window"; fit: Picture.Cover; radius: 36 }
            // The sill lies at five sixths of the drawing's height.
            Picture { id: dicePair; x: 70; y: art.height * 5 / 6 - height + 14; width: 280; height: 190; fit: Picture.Contain }
            Picture { id: diceOne; x: art.width - width - 80; y: art.height * 5 / 6 - height + 10; width: 110; height: 110; fit: Picture.Contain }
        }

        Item {
            id: facts
            x: Language.fromStart(art.width + 70, width, content.width)
            width: content.width - art.width - 70
            height: content.height

            Heading { id: offerName; width: parent.width; size: 72 }
            Caption { id: clockCaption; y: offerName.height + 16; width: parent.width; words: SpecialOfferTexts.timeLeft }

            // A clock reads the same way in every language.
            Row {
                id: clock
                anchors.horizontalCenter: parent.horizontalCenter
                y: clockCaption.y + clockCaption.height + 4
                spacing: 6
                LayoutMirroring.enabled: false

                Icon { anchors.verticalCenter: parent.verticalCenter; icon: "hourglass"; size: 70; color: Theme.muted }
                Item { width: 18; height: 1 }
                Picture { id: h1; width: 64; height: 96; sprite: "lootbox/digit_0" }
                Picture { id: h2; width: 64; height: 96; sprite: "lootbox/digit_0" }
                Label { width: 30; height: 96; size: 72; bold: true; serif: true; color: Theme.brass; words: ":" }
                Picture { id: m1; width: 64; height: 96; sprite: "lootbox/digit_0" }
                Picture { id: m2; width: 64; height: 96; sprite: "lootbox/digit_0" }
                Label { width: 30; height: 96; size: 72; bold: true; serif: true; color: Theme.brass; words: ":" }
                Picture { id: s1; width: 64; height: 96; sprite: "lootbox/digit_0" }
                Picture { id: s2; width: 64; height: 96; sprite: "lootbox/digit_0" }
            }
            Caption { id: holdsCaption; y: clock.y + clock.height + 56; width: parent.width; words: SpecialOfferTexts.holds }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                y: holdsCaption.y + holdsCaption.height + 16
                columns: 2
                columnSpacing: 40
                rowSpacing: 36
                layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

                Pill { id: plusFact; width: 480; height: 124; sprite: "icons/crown"; picture.color: Theme.brass }
                Pill { id: coinsFact; width: 480; height: 124; sprite: "ui/coin" }
                Pill { id: ticketsFact; width: 480; height: 124; sprite: "ui/ticket" }
                Pill { id: boxesFact; width: 480; height: 124; sprite: "rewards/box" }
            }

            Paragraph {
                y: facts.height - height
                width: parent.width
                size: Theme.captionSize
                color: Theme.muted
                words: SpecialOfferTexts.notForSale
            }
        }
    }
}
