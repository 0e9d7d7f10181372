import QtQuick
import Dicehaven

// One die: a cube that is thrown onto the thrower's right-hand half of the board and comes to rest on its number.
Item {
    id: die

    required property int dieId
    required property Item corner
    property bool onBoard: false
    property bool inCorner: false
    property bool available: false

    property bool ownThrow: true
    // 1 as it leaves the hand, 0 at rest.
    property alias tumble: toss.progress
    property real restAngle: 0
    // A used die darkens; one that faded could not be read against the inlay.
    property real spent: available ? 0 : 1

    readonly property point half: ownThrow ? BoardGeometry.rightHalf : BoardGeometry.leftHalf
    readonly property real offset: [-76, 76, -228, 228][dieId - 1]
    readonly property real towardsHand: ownThrow ? 1 : -1

    visible: opacity > 0
    opacity: onBoard ? 1 : 0
    // The extra moves of a double pop up beside the thrown dice.
    scale: (dieId > 2 ? opacity : 1) * (1 - 0.22 * spent)

    Behavior on opacity { NumberAnimation { duration: die.dieId > 2 ? 160 : 60 } }
    Behavior on spent { NumberAnimation { duration: 200 } }

    View { type: "DiceView" }
    // Three hops, each lower than the last.
    Toss {
        id: toss
        item: die
        rest: Qt.point(die.half.x + die.offset, die.half.y)
        from: Qt.point(120 * die.towardsHand + die.offset, die.towardsHand * (380 + 110 * die.dieId))
        hops: 2.5
        lifted: body
        liftBy: 0.7
        shadow: shadow
        shadowAt: Qt.point(4, 8)
        shadowBy: Qt.point(40, 70)
        pose: pose
    }
    SolidPose {
        id: pose
        spin: die.restAngle
        spinBy: die.offset * 2
        tiltBy: (430 + 70 * die.dieId) * die.towardsHand
        axis: Qt.vector3d(-1, 0.55, 0)
    }

    Picture { id: shadow; sprite: "board/die_shadow"; rotation: die.restAngle }
    // Its pictures are written by its view, the face that ends up on top first.
    Item {
        id: body

        // Fills the gaps between the rounded corners of the faces.
        Picture {
            id: gap
            anchors.centerIn: parent
            visible: toss.moving
            width: BoardGeometry.die * 1.12
            height: width
            round: true
            color: "#B0B0B0"
        }
        Repeater {
            id: faces

            // Each face is the top one turned about x and y by these angles.
            model: [[0, 0], [90, 0], [0, 90], [0, -90], [-90, 0], [180, 0]]

            Picture {
                id: face

                required property int index
                required property var modelData

                visible: turned.inView
                width: BoardGeometry.die
                height: width
                transform: FlatTurn {
                    id: turned
                    solid: pose
                    shade: faceShade
                    shadeEdgewise: 0.5
                    shadeAtLeast: 0.36 * die.spent
                    turn: {
                        const turn = Qt.matrix4x4()
                        turn.rotate(face.modelData[0], Qt.vector3d(1, 0, 0))
                        turn.rotate(face.modelData[1], Qt.vector3d(0, 1, 0))
                        turn.translate(Qt.vector3d(-face.width / 2, -face.width / 2, face.width / 2))
                        return turn
                    }
                }

                Picture { id: faceShade; anchors.fill: parent; sprite: "board/die_shade" }
            }
        }
    }

    Picture {
        id: cornerFace
        parent: die.corner
        visible: die.inCorner
        opacity: die.available ? 1 : 0.3
        width: die.corner.parent.height
        height: width

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }

    ClipPlayer {
        id: animator

        DieThrow { name: "Dice_Rolling_Self_" + die.dieId; thrown: die; own: true }
        DieThrow { name: "dice_rolloing_opponent_" + die.dieId; thrown: die; own: false }
    }
}
