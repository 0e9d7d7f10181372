import QtQuick
import Dicehaven
import Dicehaven.Texts

// One reward card of an opened box. Face down it shows its back; tapped, it turns over to the face of its rarity, and
// what it holds appears on it.
Item {
    id: card

    required property int cardId

    objectName: "card " + cardId
    width: 400
    height: 560
    scale: 0
    // Shrunk to nothing it is no longer drawn, and so takes no taps: Qt would still hand it those in its old place.
    visible: scale > 0

    View {
        type: "SubLootView"
        property int cardId: card.cardId
        property list<Item> offAfterTurn: [backArt]
        property list<Item> onAfterTurn: [prize]
        property var faceSprites: ["lootbox/face_common", "lootbox/face_rare", "lootbox/face_epic", "lootbox/face_legendary"]
        property list<Item> currencyPictures: [tickets, moreCoins, experience, rankedPoints, coins, festivalPoints]
        property list<Item> itemGoldenMarks: [checkerSetGolden, avatarGolden, stickerGolden, titleGolden]
        property list<Item> rarityFrames: [commonFrame, rareFrame, epicFrame, legendaryFrame]
        property Component checkerSetBackdrop: Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -50; width: 270; height: 270; sprite: "lootbox/felt" }
        property Item face: prize
        property Item duplicateCoins: duplicate.label
    }

    // Marks a golden reward from both sides.
    Picture {
        id: goldenSign
        anchors.centerIn: parent
        width: 440
        height: 600
        sprite: "lootbox/golden_glow"
        visible: false
    }

    // It stays bright once it has turned and no longer takes taps.
    Button {
        id: button
        anchors.fill: parent
        name: "card:" + card.cardId
        silent: true

        Item {
            id: turning

            readonly property bool fromBehind: Math.cos(spin.angle * Math.PI / 180) < 0

            anchors.fill: parent
            scale: button.down ? Theme.pressedScale : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressDuration } }
            transform: Rotation {
                id: spin
                origin.x: turning.width / 2
                origin.y: turning.height / 2
                axis.x: 0
                axis.y: 1
                axis.z: 0
                angle: 180
            }

            // Seen from behind, so drawn the other way round.
            Item {
                anchors.fill: parent
                visible: turning.fromBehind
                transform: Scale { origin.x: turning.width / 2; xScale: -1 }

                Picture { id: backArt; anchors.fill: parent; sprite: "lootbox/card_back" }
            }

            Item {
                anchors.fill: parent
                visible: !turning.fromBehind

                Picture { id: faceBackground; anchors.fill: parent; sprite: "lootbox/face_common" }

                Item {
                    id: prize
                    anchors.fill: parent
                    visible: false

                    Halo { anchors.centerIn: parent; anchors.verticalCenterOffset: -60; width: 420; turns: false; opacity: 0.35; color: ItemStyle.qualityColors[Math.max(0, rarityFrames.currentRarity)] }
                    Item {
                        id: currencyPrize
                        anchors.fill: parent

                        Picture { id: tickets; anchors.centerIn: parent; anchors.verticalCenterOffset: -60; width: 230; height: 230; sprite: "ui/ticket" }
                        Item {
                            id: moreCoins
                            anchors.fill: parent
                            Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -60; width: 240; height: 240; sprite: "ui/coins" }
                            Icon { x: 250; y: 70; icon: "percent"; size: 96; color: Theme.cream }
                        }
                        Item {
                            id: experience
                            anchors.fill: parent
                            LevelStar { anchors.centerIn: parent; anchors.verticalCenterOffset: -80; width: 210; height: 210 }
                            CardFigure { id: xpAmount; anchors.horizontalCenter: parent.horizontalCenter; y: 300; size: 72 }
                        }
                        Icon { id: rankedPoints; anchors.centerIn: parent; anchors.verticalCenterOffset: -60; icon: "medal"; size: 220; color: Theme.brass }
                        Picture { id: coins; anchors.centerIn: parent; anchors.verticalCenterOffset: -60; width: 250; height: 250; sprite: "ui/coins" }
                        Item {
                            id: festivalPoints
                            anchors.fill: parent
                            Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -80; icon: "star8"; size: 200; color: Theme.brass }
                            CardFigure { id: festivalAmount; anchors.horizontalCenter: parent.horizontalCenter; y: 300; size: 72 }
                        }
                    }
                    Picture { id: boxPrize; anchors.centerIn: parent; anchors.verticalCenterOffset: -60; width: 300; height: 183; sprite: "lootbox/chest_body" }
                    // The backdrop of a checker set comes in here.
                    Item {
                        id: checkerSetPrize
                        anchors.fill: parent
                        Picture { id: checkerSetImage; anchors.centerIn: parent; anchors.verticalCenterOffset: -50; width: 200; height: 200 }
                        GoldenRing { id: checkerSetGolden; parent: checkerSetImage; visible: false }
                    }
                    Item {
                        id: avatarPrize
                        anchors.fill: parent
                        Picture { id: avatarImage; anchors.centerIn: parent; anchors.verticalCenterOffset: -50; width: 250; height: 250; round: true }
                        GoldenRing { id: avatarGolden; parent: avatarImage; visible: false }
                    }
                    Item {
                        id: stickerPrize
                        anchors.fill: parent
                        Picture { id: stickerImage; anchors.centerIn: parent; anchors.verticalCenterOffset: -50; width: 250; height: 250 }
                        Picture { id: stickerGolden; x: 250; y: 60; width: 100; height: 100; sprite: "lootbox/golden_seal"; visible: false }
                    }
                    Item {
                        id: titlePrize
                        anchors.fill: parent
                        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -50; width: 340; height: 110; sprite: "collection/ribbon"; fit: Picture.Stretch; color: titleGolden.visible ? Theme.brass : ItemStyle.qualityColors[Math.max(0, rarityFrames.currentRarity)] }
                        Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -58; icon: "title"; size: 64; color: Theme.night }
                        Picture { id: titleGolden; x: 270; y: 110; width: 90; height: 90; sprite: "lootbox/golden_seal"; visible: false }
                    }
                    Picture { id: sharedGolden; x: 272; y: 36; width: 96; height: 96; sprite: "lootbox/golden_seal"; visible: false }

                    // Long words take a second line.
                    Paragraph { id: caption; x: 24; y: 394; width: parent.width - 48; height: 92; size: 42; bold: true }
                    Item {
                        id: progress
                        x: 40
                        y: 484
                        width: parent.width - 80
                        height: 56

                        // The count sits inside the groove, as the shop's pieces do.
                        ProgressBar { id: progressFill; objectName: "pieceBar"; anchors.fill: parent }
                        CardFigure { id: progressText; objectName: "pieceCount"; anchors.centerIn: parent; size: 42 }
                    }
                    Pill {
                        id: duplicate
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 20
                        width: 250
                        height: 84
                        tone: "night"
                        sprite: "ui/coin"
                        visible: false
                        Picture { id: duplicateCoinStart; anchors.centerIn: duplicate.picture; width: 1; height: 1 }
                    }
                }

                // One frame shows, of the card's rarity.
                Item {
                    id: rarityFrames

                    readonly property int currentRarity: [commonFrame, rareFrame, epicFrame, legendaryFrame].findIndex(frame => frame.visible)

                    anchors.fill: parent
                    Picture { id: commonFrame; anchors.fill: parent; sprite: "lootbox/card_frame"; color: ItemStyle.qualityColors[0] }
                    Picture { id: rareFrame; anchors.fill: parent; sprite: "lootbox/card_frame"; color: ItemStyle.qualityColors[1]; visible: false }
                    Picture { id: epicFrame; anchors.fill: parent; sprite: "lootbox/card_frame"; color: ItemStyle.qualityColors[2]; visible: false }
                    Item {
                        id: legendaryFrame
                        anchors.fill: parent
                        visible: false
                        Picture { anchors.fill: parent; sprite: "lootbox/card_frame"; color: ItemStyle.qualityColors[3] }
                        Picture { anchors.fill: parent; sprite: "lootbox/card_corners" }
                    }
                }
            }
        }
    }

    Particles {
        id: hit
        anchors.centerIn: parent
        width: 120
        height: 120
        sprites: ["lootbox/shard", "ui/spark"]
        colors: [Theme.brass, Theme.cream, Theme.good]
        count: 28
        size: 44
        life: 0.9
        distance: 360
        fall: 120
    }
    // The coins of a duplicate, on their way to the counter.
    Picture { id: duplicateCoin; width: 110; height: 110; sprite: "ui/coin"; visible: false }
}
