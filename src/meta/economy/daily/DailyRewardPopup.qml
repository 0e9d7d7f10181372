import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the daily reward's button opens while no reward is due: the mascot, the coming reward, and the day's videos. It
// also holds the view of the button itself, which it is handed.
Dialog {
    id: popup

    required property DailyRewardButton menuButton
    // Each goes from 0 to 1 as the pop-up opens.
    property real cardIn: 0
    property real offerIn: 0

    name: "dailyReward"
    width: 1700
    height: 1100
    title: DailyTexts.title
    showHooks: Handler { name: "OnEnterNode" }
    onShowStarted: opener.play("Open")

    View {
        type: "DailyRewardView"
        property int availableHours: 24
        property QtObject menuButtonAnimator: popup.menuButton.animator
        property Item rewardAvailableMenuSign: popup.menuButton.availableSign
        property Item videoMenuSign: popup.menuButton.videoSign
        property Item dailyRewardParticle: popup.menuButton.particle
        property Item menuButton: popup.menuButton.disc
        property Item rewardValueText: rewardValue
        property Item videoRewardPanel: videoOffer
        property Item englishVideoPage: englishOffer
        property Item boostedPopup: popup
        property Item bartender: niche.bartender
        property list<Item> digits: popup.menuButton.digits
        // In the language's own digits: the view reads them each time it sets the clock.
        property var timeSprites: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map(digit => Language.digitSprite("daily", digit))
    }
    View { type: "DailyRewardAudioMono" }
    Binding { target: popup.menuButton; property: "valueWords"; value: rewardValue.words }

    Item {
        id: content
        anchors.fill: popup.body

        BartenderNiche {
            id: niche
            x: Language.fromStart(0, width * scale, content.width)
            y: -20
            scale: 0.72
            transformOrigin: Item.TopLeft
        }

        Item {
            id: side
            x: Language.fromStart(niche.width * niche.scale + 48, width, content.width)
            width: content.width - niche.width * niche.scale - 48
            height: content.height

            // The coming reward. A tap says when it comes.
            Card {
                id: rewardCard
                width: parent.width
                height: 250
                tone: "lit"
                opacity: popup.cardIn
                transform: Translate { y: (1 - popup.cardIn) * -60 }

                View { type: "FreeCoinView"; property Item dailyRewardNoticeCanvasGroup: notice }

                PressButton {
                    name: "dailyReward:next"
                    anchors.fill: parent
                    handler: "OnDailyRewardClicked"
                    onTapped: noticeCall.send()

                    Handler { id: noticeCall; name: "OnDailyRewardNoticeClicked" }
                }
                Heading { x: 40; y: 26; width: parent.width - 80; size: 48; words: DailyTexts.nextReward }
                Amount { id: rewardValue; anchors.horizontalCenter: parent.horizontalCenter; y: 96; size: 64 }
                Caption { x: 40; y: 186; width: parent.width - 80; words: DailyTexts.comesBack }
            }

            Item {
                id: offers
                y: rewardCard.height + 32
                width: parent.width
                height: parent.height - y
                opacity: popup.offerIn
                scale: 0.9 + 0.1 * popup.offerIn

                DailyVideoOffer { id: videoOffer; name: "dailyVideo"; anchors.fill: parent }
                DailyVideoOffer { id: englishOffer; name: "dailyVideoEnglish"; anchors.fill: parent; wordy: true; visible: false }
                // It stands in for the videos while it shows, and gives them back when it goes.
                Card {
                    id: notice
                    anchors.fill: parent
                    tone: "cream"
                    visible: false
                    onVisibleChanged: if (!visible && !englishOffer.visible) videoOffer.visible = true

                    Paragraph { anchors.centerIn: parent; width: parent.width - 96; size: Theme.bodySize; color: Theme.ink; words: DailyTexts.notice }
                }
            }
        }
    }

    ClipPlayer {
        id: opener

        Clip {
            name: "Open"
            PropertyAction { target: popup; property: "cardIn"; value: 0 }
            PropertyAction { target: popup; property: "offerIn"; value: 0 }
            PauseAnimation { duration: 120 }
            ClipEvent { handler: "OnEnvelopeApear" }
            NumberAnimation { target: popup; property: "cardIn"; to: 1; duration: 320; easing.type: Easing.OutBack }
            ClipEvent { handler: "OnBubble" }
            NumberAnimation { target: popup; property: "offerIn"; to: 1; duration: 300; easing.type: Easing.OutCubic }
            ClipEvent { handler: "OnDiscount" }
            NumberAnimation { target: rewardValue; property: "scale"; from: 1; to: 1.2; duration: 140 }
            NumberAnimation { target: rewardValue; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutBack }
        }
    }
}
