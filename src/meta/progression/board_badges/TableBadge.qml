import QtQuick
import Dicehaven

// The player's win badge of one table, on its card in the lobby: the level's picture, six stars and the wins toward
// the next star.
Item {
    id: badge

    property int tableId

    width: 124
    height: 176

    View {
        type: "BoardBadgeView"
        property int tableId: badge.tableId
        // Per level its picture and, for each number of stars it holds, the wins that bring the next.
        property var levels: [
            { sprite: "table_badges/bronze", starLevel: [2, 2, 3, 3, 4, 4] },
            { sprite: "table_badges/silver", starLevel: [4, 4, 5, 5, 6, 6] },
            { sprite: "table_badges/gold", starLevel: [6, 7, 8, 9, 10, 10] }
        ]
        property string maxBadgeSprite: "table_badges/max"
        property list<Item> stars: [star1, star2, star3, star4, star5, star6]
    }

    Picture { id: badgeImage; anchors.horizontalCenter: parent.horizontalCenter; width: 112; height: 112 }
    // Stars are won from the side where a line begins; each stands over its empty place.
    Repeater {
        model: 6
        Picture { x: Language.fromStart(2 + 20 * index, width, badge.width); y: 110; width: 20; height: 20; sprite: "table_badges/star_empty" }
    }
    Picture { id: star1; x: Language.fromStart(2, width, badge.width); y: 110; width: 20; height: 20; sprite: "table_badges/star" }
    Picture { id: star2; x: Language.fromStart(22, width, badge.width); y: 110; width: 20; height: 20; sprite: "table_badges/star" }
    Picture { id: star3; x: Language.fromStart(42, width, badge.width); y: 110; width: 20; height: 20; sprite: "table_badges/star" }
    Picture { id: star4; x: Language.fromStart(62, width, badge.width); y: 110; width: 20; height: 20; sprite: "table_badges/star" }
    Picture { id: star5; x: Language.fromStart(82, width, badge.width); y: 110; width: 20; height: 20; sprite: "table_badges/star" }
    Picture { id: star6; x: Language.fromStart(102, width, badge.width); y: 110; width: 20; height: 20; sprite: "table_badges/star" }
    Label { id: capText; y: 130; width: parent.width; size: 32; bold: true; color: Theme.cream }

    ClipPlayer {
        id: animator

        Clip {
            name: "BoardBadgeLevelUp"
            NumberAnimation { target: badgeImage; property: "scale"; to: 1.35; duration: 200; easing.type: Easing.OutBack }
            NumberAnimation { target: badgeImage; property: "scale"; to: 1; duration: 300; easing.type: Easing.InOutBack }
        }
    }
}
