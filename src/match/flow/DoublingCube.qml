import QtQuick
import Dicehaven

// Rests between the trays until a double is taken; then it turns over and hops to the taker's end of the bar.
Button {
    id: cube

    property int level: 0
    property bool isOwn: true

    readonly property point home: level === 0 ? BoardGeometry.cubeRest
                                              : Qt.point(BoardGeometry.hinge, BoardGeometry.middle + (isOwn ? 546 : -546))
    property int shownLevel: 0

    x: MatchLayout.board.x + home.x - width / 2
    y: MatchLayout.board.y + home.y - height / 2
    width: 112
    height: width
    name: "cube"
    handler: "OnBetSignClicked"
    argument: isOwn
    onLevelChanged: turning.restart()

    Behavior on x { NumberAnimation { duration: 700; easing.type: Easing.InOutCubic } }
    Behavior on y { NumberAnimation { duration: 700; easing.type: Easing.InOutCubic } }

    Picture { anchors { centerIn: parent; verticalCenterOffset: 6 } width: 156; height: width; sprite: "board/die_shadow" }
    Picture {
        id: face
        anchors.fill: parent
        sprite: "board/cube"
        transform: Scale { id: edgeOn; origin.y: face.height / 2 }

        // In the language's digits, as every number of the game.
        Figure {
            anchors { centerIn: parent; verticalCenterOffset: -2 }
            width: 80
            size: 58
            bold: true
            color: "#7E2418"
            words: Math.pow(2, Math.min(6, cube.shownLevel))
        }
    }

    SequentialAnimation {
        id: turning

        ParallelAnimation {
            NumberAnimation { target: cube; property: "scale"; to: 1.7; duration: 350; easing.type: Easing.OutQuad }
            NumberAnimation { target: edgeOn; property: "yScale"; to: 0; duration: 350; easing.type: Easing.InCubic }
        }
        ScriptAction { script: cube.shownLevel = cube.level }
        ParallelAnimation {
            NumberAnimation { target: cube; property: "scale"; to: 1; duration: 350; easing.type: Easing.InQuad }
            NumberAnimation { target: edgeOn; property: "yScale"; to: 1; duration: 350; easing.type: Easing.OutCubic }
        }
    }
}
