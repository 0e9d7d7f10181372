import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the festival of the moment dresses and plays: the menu's festive button, the marks of the shop's tabs and of
// the boxes, and each festival's greeting.
Item {
    id: festival

    required property Item button
    required property Item avatarMark
    required property Item checkersMark
    required property Item boxesMark
    required property Item boxSealMark

    anchors.fill: parent

    View {
        type: "CurrentFestivalView"
        property Item festiveButton: festival.button
        property Item festiveIcon: festival.button.icon
        property Item festiveIconParent: festival.button.iconParent
        property Item particle: festival.button.particle
        property Item hitParticleSystem: festival.button.hitParticles
        property Item avatarSignIcon: festival.avatarMark
        property Item cardBackSignIcon: festival.checkersMark
        property Item lootBoxMenuSignIcon: festival.boxesMark
        property Item lootBoxSealSignIcon: festival.boxSealMark

        property string nowruzSprite: "festivals/nowruz"
        property string christmasSprite: "festivals/christmas"
        property string holloweenSprite: "festivals/fall"
        property string yaldaSprite: "festivals/yalda"
        property string valentineSprite: "festivals/valentine"
        property string summerSprite: "festivals/summer"
        property string nowruzIconSprite: "festivals/mark_nowruz"
        property string christmasIconSprite: "festivals/mark_christmas"
        property string holloweenIconSprite: "festivals/mark_fall"
        property string yaldaIconSprite: "festivals/mark_yalda"
        property string valentineIconSprite: "festivals/mark_valentine"
        property string summerIconSprite: "festivals/mark_summer"
        // The colours of the sparks.
        property var nowruzIconMaterial: ["#8EE07A", "#FFC15A", "#F6ECD6"]
        property var christmasIconMaterial: ["#F6ECD6", "#B5412F", "#3FA35A"]
        property var holloweenIconMaterial: ["#FFB347", "#E0761F", "#5B7A2A"]
        property var yaldaIconMaterial: ["#E5403A", "#C8202A", "#F6ECD6"]
        property var valentineIconMaterial: ["#F0566A", "#FF8A7A", "#F6ECD6"]
        property var summerIconMaterial: ["#F5C13C", "#FFF1A8", "#1FA6A0"]
    }

    Dialog {
        id: nowruzPanel
        name: "nowruzGreeting"
        title: FestivalTexts.nowruz
        hideOn: ["Start_Game"]

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: nowruzPanel.body.y; width: 340; height: 340; sprite: "festivals/nowruz" }
        Paragraph {
            x: nowruzPanel.body.x
            y: nowruzPanel.body.y + 370
            width: nowruzPanel.body.width
            height: 160
            size: 48
            words: FestivalTexts.nowruzGreeting
        }
    }

    Dialog {
        id: yaldaPanel
        name: "yalda"
        title: FestivalTexts.yalda
        // Tall enough for the greeting above the poem's button.
        height: 960
        hideOn: ["Start_Game"]

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: yaldaPanel.body.y; width: 300; height: 300; sprite: "festivals/yalda" }
        Paragraph {
            x: yaldaPanel.body.x
            y: yaldaPanel.body.y + 310
            width: yaldaPanel.body.width
            height: 120
            size: 44
            words: FestivalTexts.yaldaGreeting
        }
        ActionButton {
            id: poemPictureButton
            anchors.horizontalCenter: parent.horizontalCenter
            y: yaldaPanel.body.y + yaldaPanel.body.height - height
            width: 560
            name: "poem"
            handler: "OnPoemPictureClicked"
            words: FestivalTexts.drawPoem
        }
    }

    Dialog {
        id: poemPicturePanel
        name: "poemPicture"
        title: FestivalTexts.poem
        width: 1100
        height: 1240
        hideOn: ["Start_Game"]

        Picture { id: poemPicture; x: poemPicturePanel.body.x; y: poemPicturePanel.body.y; width: poemPicturePanel.body.width; height: poemPicturePanel.body.height; fit: Picture.Contain }
        Spinner { id: poemLoading; anchors.centerIn: parent }
    }

    // The greetings that come and go by themselves.
    Item {
        id: summerPanel
        anchors.fill: parent

        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -80; width: 520; height: 520; sprite: "festivals/summer" }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 200
            width: 1200
            height: 190

            Heading { anchors.centerIn: parent; width: parent.width - 80; size: 88; words: FestivalTexts.summerGreeting }
        }
    }
    Item {
        id: christmasPanel
        anchors.fill: parent

        Item { id: santaFrom; x: -640; y: 200 }
        Item { id: santaTo; x: parent.width + 640; y: 60 }
        Picture { id: santa; width: 640; height: 240; sprite: "festivals/santa" }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - 95
            width: 1200
            height: 190

            Heading { anchors.centerIn: parent; width: parent.width - 80; size: 88; words: FestivalTexts.christmasGreeting }
        }
    }
    Item {
        id: valentineKissPanel
        anchors.fill: parent

        Picture { id: valentineKiss; anchors.centerIn: parent; width: 620; height: 620; sprite: "festivals/kiss" }
    }
    Picture { id: ghost; anchors.centerIn: parent; width: 320; height: 320; sprite: "festivals/ghost" }
}
