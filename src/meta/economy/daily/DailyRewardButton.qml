import QtQuick
import Dicehaven
import Dicehaven.Texts

// The daily reward's round button beside the dock. After the disc: a spinner while the backend is asked, the countdown
// while the reward is away, the coins once it is due. It keeps above the corner's note on uploads.
Item {
    id: root

    readonly property alias animator: animator
    readonly property alias availableSign: availableSign
    readonly property alias videoSign: videoSign
    readonly property alias particle: particle
    readonly property alias disc: disc
    readonly property list<Item> digits: [h1, h2, m1, m2, s1, s2]
    // The reward's value, which the pop-up's own label holds.
    property var valueWords
    // 0 asking, 1 counting down, 2 due, 3 taken.
    property int phase: 0
    property real pop: 1

    width: 440
    height: 190

    View { type: "DailyRewardAudioMono" }

    Particles {
        id: particle
        anchors.centerIn: disc
        width: disc.width
        height: disc.height
        visible: false
        sprites: ["ui/spark"]; colors: [Theme.brass, Theme.cream]
        count: 14; size: 40; life: 1.4; emission: 1.4; distance: 150; looping: true
    }
    Picture {
        anchors.centerIn: disc
        width: disc.width * 1.7
        height: width
        sprite: "ui/glow"
        color: Theme.brass
        opacity: root.phase === 2 ? 0.55 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    PressButton {
        id: disc
        name: "dailyReward"
        x: Language.fromStart(0, width, root.width)
        // A little high, so that the note on uploads below it keeps a gap.
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -14
        width: 132
        height: width
        handler: "OnNewDailyRewardClicked"
        transform: Scale { origin.x: disc.width / 2; origin.y: disc.height / 2; xScale: root.pop; yScale: root.pop }

        ClickReporter { parentPanelName: "Menu"; buttonEventName: disc.name }
        CapsuleSkin { tone: root.phase === 2 ? "brass" : "night" }
        Icon {
            anchors.centerIn: parent
            size: 80
            icon: "envelope"
            color: root.phase === 2 ? Theme.ink : Theme.brass
        }
        Badge { id: availableSign; x: parent.width - width + 6; y: -6; visible: false }
        Picture {
            id: videoSign
            x: -10
            y: -10
            width: 56
            height: width
            sprite: "ui/disc"
            color: Theme.turquoise

            Icon { anchors.centerIn: parent; size: 34; icon: "video"; color: Theme.cream }
        }
    }

    Item {
        id: strip
        x: Language.fromStart(disc.width + 14, width, root.width)
        anchors.verticalCenter: disc.verticalCenter
        width: 290
        height: 62

        CapsuleSkin { tone: "night" }
        Spinner { anchors.centerIn: parent; width: 48; visible: root.phase === 0 }
        // A clock reads the same way in every language.
        Row {
            anchors.centerIn: parent
            spacing: 2
            visible: root.phase === 1
            LayoutMirroring.enabled: false

            Picture { id: h1; width: 34; height: 47; sprite: "daily/digit_0" }
            Picture { id: h2; width: 34; height: 47; sprite: "daily/digit_0" }
            Label { width: 14; height: 47; size: 34; bold: true; color: Theme.brass; words: ":" }
            Picture { id: m1; width: 34; height: 47; sprite: "daily/digit_0" }
            Picture { id: m2; width: 34; height: 47; sprite: "daily/digit_0" }
            Label { width: 14; height: 47; size: 34; bold: true; color: Theme.brass; words: ":" }
            Picture { id: s1; width: 34; height: 47; sprite: "daily/digit_0" }
            Picture { id: s2; width: 34; height: 47; sprite: "daily/digit_0" }
        }
        Amount {
            anchors.centerIn: parent
            visible: root.phase === 2
            size: 38
            words: root.valueWords
        }
        Label { anchors.fill: parent; anchors.margins: 10; visible: root.phase === 3; size: 34; bold: true; words: DailyTexts.taken }
    }

    ClipPlayer {
        id: animator

        Clip {
            name: "NewDailyReward_Loading"
            PropertyAction { target: root; property: "phase"; value: 0 }
        }
        Clip {
            name: "NewDailyReward_Activate"
            PropertyAction { target: root; property: "phase"; value: 2 }
            NumberAnimation { target: root; property: "pop"; from: 0.7; to: 1; duration: 420; easing.type: Easing.OutBack }
        }
        Clip {
            name: "Cooldown"
            PropertyAction { target: root; property: "phase"; value: 1 }
        }
        Clip {
            name: "Collect"
            ClipEvent { handler: "Chimney" }
            NumberAnimation { target: root; property: "pop"; to: 1.25; duration: 160; easing.type: Easing.OutQuad }
            ClipEvent { handler: "Woosh" }
            PropertyAction { target: root; property: "phase"; value: 3 }
            NumberAnimation { target: root; property: "pop"; to: 1; duration: 380; easing.type: Easing.OutBounce }
            ClipEvent { handler: "Dump" }
        }
    }
}
