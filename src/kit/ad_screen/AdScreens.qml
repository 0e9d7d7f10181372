import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the ad networks put on the screen, over everything else: a full-screen ad, the consent form and the banner
// strip. Its view hands itself to the networks' clients as what plays their ads.
Item {
    anchors.fill: parent

    View {
        type: "AdScreenView"
        // An ad that pays no reward can be closed after this long.
        property real closableAfter: 5
        property real crossFadeSeconds: 0.35
        // How much a frame grows while it is shown, so that a clip of stills keeps moving.
        property real frameDrift: 0.06
        property list<Item> frames: [frameA, frameB]
    }

    Panel {
        id: adCover

        // Set by the view as the ad plays.
        property bool rewarded: false
        property bool earned: false
        property bool closable: false
        property bool isClip: false
        property int remaining: 0
        property real played: 0

        // Back does nothing while an ad is on: only its close button ends it.
        hidesOnBack: false

        Rectangle { anchors.fill: parent; color: Theme.night }
        Backdrop { opacity: 0.5 }

        Item {
            id: stage
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            width: 1664
            height: 936

            CardSkin { tone: "lit" }
            Item {
                anchors.fill: parent
                clip: true

                Picture { id: frameA; anchors.centerIn: parent; width: parent.width; height: parent.height; fit: Picture.Cover }
                Picture { id: frameB; anchors.centerIn: parent; width: parent.width; height: parent.height; fit: Picture.Cover; opacity: 0 }
            }
            Pill {
                x: Language.fromStart(28, width, stage.width)
                y: 28
                width: 190
                height: 72
                words: AdTexts.adMark
            }
            ProgressBar {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
                width: parent.width - 112
                height: 28
                fill: adCover.played
                tone: adCover.earned ? "brass" : "turquoise"
                visible: adCover.isClip
            }
        }
        // A house ad's line may be a long sentence: it wraps to a second line before it shrinks, and its two lines are
        // about as long as each other, so that no word stands alone under a full line. The second line has room for a
        // long word that the first could not take; a line too long even so shrinks to the room under the clip.
        TextMetrics { id: lineMetrics; font: adLine.font; text: adLine.text }
        Paragraph {
            id: adLine

            readonly property real widest: 2000
            readonly property int lines: Math.min(2, Math.ceil(lineMetrics.advanceWidth / widest))

            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.y + stage.height + 48
            width: lines < 2 ? widest : Math.min(widest, lineMetrics.advanceWidth / 2 + size * 6)
            height: 180
            verticalAlignment: Text.AlignVCenter
            size: 52
            serif: true
        }
        // Above the middle of the clip, where it has room in every language.
        Pill {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: 600
            height: 96
            tone: adCover.earned ? "turquoise" : "night"
            visible: adCover.rewarded || !adCover.closable
            words: adCover.earned ? AdTexts.rewardEarned
                 : AdTexts.withNumber(adCover.rewarded ? AdTexts.rewardIn : AdTexts.closeIn, adCover.remaining)
        }
        // On the corner where a line ends, as a dialog's.
        RoundButton {
            x: Language.rightToLeft ? 40 : adCover.width - width - 40
            y: 40
            name: "ad:close"
            icon: "close"
            tone: "night"
            visible: adCover.closable
            handler: "OnAdCloseClicked"
        }
    }

    Dialog {
        id: consentForm
        name: "consent"
        title: AdTexts.consentTitle
        closable: false
        width: 1500
        height: 860

        Paragraph { anchors { fill: consentForm.body; bottomMargin: 170 } size: 46; words: AdTexts.consentBody }
        DialogButtons {
            ActionButton { name: "consent:decline"; tone: "night"; words: AdTexts.decline; handler: "OnConsentDeclined" }
            ActionButton { name: "consent:agree"; words: AdTexts.agree; handler: "OnConsentAgreed" }
        }
    }

    // As wide as its picture at the strip's height, as a banner is drawn.
    Item {
        id: bannerStrip
        objectName: "bannerStrip"

        property bool atTop: false

        anchors.horizontalCenter: parent.horizontalCenter
        y: atTop ? 24 : parent.height - height - 24
        width: Math.min(2200, bannerPicture.height * bannerPicture.aspect + 16)
        height: 150
        visible: false

        CardSkin { tone: "night"; anchors.margins: -12 }
        Picture {
            id: bannerPicture

            readonly property real aspect: implicitHeight > 0 ? implicitWidth / implicitHeight : 6

            anchors { fill: parent; margins: 8 }
            fit: Picture.Contain
        }
        Pill {
            x: Language.fromStart(24, width, bannerStrip.width)
            y: bannerStrip.atTop ? bannerStrip.height - 20 : -height + 20
            width: 240
            height: 60
            words: AdTexts.adMark
        }
    }
}
