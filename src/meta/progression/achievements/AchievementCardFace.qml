import QtQuick
import Dicehaven
import Dicehaven.Texts

// What a card of the achievements shows: its picture, faded until it is won, its title and what earns it, what it
// pays, the bar of what it counts, and once won its date and the way to claim. The card makes it when first shown.
Item {
    id: card

    required property int index

    width: 680
    height: 440

    // Mirrored where the language reads from the right.
    function lead(x, width) { return Language.fromStart(x, width, card.width) }
    // The column of words beside the picture, which keeps farther from the card's edge than the picture does: a long
    // title shrinks to its width.
    readonly property real wordsWidth: card.width - 220 - 44

    View { type: "AchievementFace" }
    CardSkin { tone: "night" }
    Item {
        id: grantedBorder
        anchors.fill: parent
        visible: false

        CardSkin { tone: "lit" }
    }

    PressButton {
        id: iconButton
        x: card.lead(28, width)
        y: 24
        width: 170
        height: 170
        name: "ach:icon:" + card.index
        interactable: false
        // Switched off only to take no taps: the picture keeps its own fading.
        opacity: 1

        Picture { id: iconBorder; anchors.fill: parent; sprite: "ui/ring"; color: Theme.brass; opacity: 0.35 }
        Picture { id: icon; anchors.centerIn: parent; width: 140; height: 140; fit: Picture.Contain; opacity: 0.35 }
    }
    Caption {
        id: grantedDate
        x: card.lead(18, width)
        y: 200
        width: 190
        color: Theme.brass
        visible: false
    }

    Label {
        id: title
        x: card.lead(220, width)
        y: 24
        width: card.wordsWidth
        size: 44
        bold: true
        serif: true
        leading: true
        color: Theme.brass
    }
    Paragraph {
        id: instruction
        x: card.lead(220, width)
        y: 90
        width: card.wordsWidth
        height: 110
        size: Theme.smallestSize
        leading: true
        color: Theme.cream
    }

    Item {
        id: progress
        x: card.lead(220, width)
        y: 206
        width: card.wordsWidth
        height: 44
        visible: false

        ProgressBar { id: progressBar; x: Language.fromStart(0, width, parent.width); anchors.verticalCenter: parent.verticalCenter; width: parent.width - 170 }
        Label { id: progressText; x: Language.fromStart(parent.width - width, width, parent.width); width: 160; size: Theme.smallestSize; color: Theme.muted }
    }

    Divider { anchors.horizontalCenter: parent.horizontalCenter; y: 266; width: card.width - 80 }

    // What it pays: a picture and its words, or a checker set's two checkers.
    Item {
        x: card.lead(28, width)
        y: 290
        width: 384
        height: 120

        Picture { id: rewardImage; x: Language.fromStart(0, width, parent.width); y: 5; width: 100; height: 100; fit: Picture.Contain }
        Item {
            id: checkerSetPreview
            x: Language.fromStart(0, width, parent.width)
            width: 106
            height: 110
            visible: false

            Picture { id: checkerBlack; x: 0; y: 26; width: 70; height: 70; fit: Picture.Contain }
            Picture { id: checkerWhite; x: 36; y: 10; width: 70; height: 70; fit: Picture.Contain }
        }
        // Long words of a reward, such as a title's name, take a second line beside the claim.
        Paragraph {
            id: rewardText
            x: Language.fromStart(116, width, parent.width)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 116
            height: 110
            size: Theme.captionSize
            bold: true
            leading: true
            color: Theme.cream
        }
    }

    ActionButton {
        id: claim
        x: card.lead(card.width - width - 28, width)
        y: 296
        width: 230
        height: Theme.touchSize
        name: "ach:claim:" + card.index
        words: AchievementTexts.claim
        visible: false
    }
    Row {
        id: claimed
        x: card.lead(card.width - width - 28, width)
        y: 326
        spacing: 10
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
        visible: false

        Icon { icon: "check"; size: 56; color: Theme.good }
        Label { width: 150; size: Theme.captionSize; leading: true; color: Theme.good; words: AchievementTexts.claimed }
    }
}
