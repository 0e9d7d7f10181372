import QtQuick
import Dicehaven

// The board with its 28 places, 30 checkers and four dice.
Item {
    id: table

    // Where the small pictures of the dice go.
    required property Item corner
    readonly property alias picture: picture
    // Holds the checkers that are flying or being dragged.
    readonly property alias air: air
    readonly property alias hitEffect: hitEffect
    readonly property alias undoEffect: undoEffect
    readonly property alias dirts: dirts
    // Of all but the board itself and its shadow.
    property real piecesOpacity: 1

    width: BoardGeometry.size.width
    height: BoardGeometry.size.height

    View {
        type: "DistanceCalculator"
        property real defaultTime: 0.3
        property real presetTime: 0.25
    }

    Picture { anchors { fill: parent; margins: -80 } sprite: "board/table_shadow"; fit: Picture.Stretch }
    Picture { id: picture; anchors.fill: parent; sprite: "board/walnut" }

    Item {
        anchors.fill: parent
        opacity: table.piecesOpacity

        Repeater {
            model: 28
            BoardPlace { required property int index; drawnAs: index - 1 }
        }
        Repeater {
            model: 4
            BoardDie { required property int index; dieId: index + 1; corner: table.corner }
        }
        DorrikEmberquillPointerParent {}
        Item {
            id: air
            anchors.fill: parent

            Repeater { model: 30; BoardChecker {} }
        }

        Item {
            id: dirts

            BoardDirt {}
            BoardDirt {}
            BoardDirt {}
        }
        BoardBurst { id: hitEffect; colors: ["#FFF3C4", Theme.brass, "#FF8A4A"]; count: 22; distance: 230; ringColor: "#FFD98A" }
        BoardBurst { id: undoEffect; colors: [Theme.good, "white"]; count: 10; distance: 120; ringColor: Theme.good }
    }
}
