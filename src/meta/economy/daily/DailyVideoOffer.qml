import QtQuick
import Dicehaven
import Dicehaven.Texts

// The day's credit videos: what the next one pays, how many are left, and the button that plays one. The wordy
// version tells what a video is for in a sentence; the other shows it in pictures.
Card {
    id: offer

    property string name
    property bool wordy: false

    tone: "night"

    View {
        type: "DailyCreditVideoView"
        property Item videoButton: watch
        property Item remainingChancesText: chances
        property Item creditText: coins.label
    }

    Heading { id: heading; x: 48; y: 28; width: parent.width - 96; size: 48; words: DailyTexts.videoTitle }
    Paragraph {
        id: sentence
        x: 48
        y: heading.y + heading.height + 8
        width: parent.width - 96
        height: 130
        visible: offer.wordy
        size: Theme.captionSize
        words: DailyTexts.videoOffer
    }
    // The prize: coins, and a ticket.
    Row {
        id: prize
        anchors.horizontalCenter: parent.horizontalCenter
        y: offer.wordy ? sentence.y + sentence.height + 12 : heading.y + heading.height + 36
        spacing: 28
        LayoutMirroring.enabled: Language.rightToLeft

        Amount { id: coins; anchors.verticalCenter: parent.verticalCenter; size: 56 }
        Label { anchors.verticalCenter: parent.verticalCenter; width: 40; size: 56; bold: true; words: "+" }
        Amount { anchors.verticalCenter: parent.verticalCenter; size: 56; sprite: "ui/ticket"; words: "1" }
    }
    Label {
        id: chances
        anchors.horizontalCenter: parent.horizontalCenter
        y: prize.y + prize.height + 14
        width: parent.width - 96
        size: Theme.captionSize
        color: Theme.muted
    }
    ActionButton {
        id: watch
        name: offer.name + ":watch"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 36
        width: 440
        height: 120
        icon: "video"
        words: DailyTexts.watch
        handler: "ShowDailyCreditVideo"
    }
}
