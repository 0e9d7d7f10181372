import QtQuick
import Dicehaven

// One of the rival's table badges: the level's picture and its stars.
Item {
    id: badge

    property int tableId

    width: 64
    height: 80

    View {
        type: "RivalBoardBadgeView"
        property int tableId: badge.tableId
        property var sprites: ["table_badges/bronze", "table_badges/silver", "table_badges/gold", "table_badges/max"]
        property list<Item> stars: [star1, star2, star3, star4, star5, star6]
    }

    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 62; height: 62; sprite: "table_badges/bronze" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Picture { id: star1; width: 10; height: 10; sprite: "table_badges/star"; visible: false }
        Picture { id: star2; width: 10; height: 10; sprite: "table_badges/star"; visible: false }
        Picture { id: star3; width: 10; height: 10; sprite: "table_badges/star"; visible: false }
        Picture { id: star4; width: 10; height: 10; sprite: "table_badges/star"; visible: false }
        Picture { id: star5; width: 10; height: 10; sprite: "table_badges/star"; visible: false }
        Picture { id: star6; width: 10; height: 10; sprite: "table_badges/star"; visible: false }
    }
}
