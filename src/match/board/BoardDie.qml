import QtQuick
import Dicehaven

// One die: a cube that is thrown onto the thrower's right-hand half of the board and comes to rest on its number.
Item {
    id: die

    required property int dieId
    required property Item corner
    property bool onBoard: false
    property bool inCorner: false

    property bool ownThrow: true
    // 1 as it leaves the hand, 0 at rest.
    property alias tumble: toss.progress
    property real restAngle: 0
    // 1 for a used die, which darkens, 0 for one still to play; its view eases it from one to the other.
    property real spent: 1

    readonly property real offset: [-76, 76, -228, 228][dieId - 1]
    // Where it comes to rest on each half, and whence it comes from each hand, worked out once: a throw from the other
    // side only picks the other pair.
    readonly property point ownRest: Qt.point(BoardGeometry.rightHalf.x + offset, BoardGeometry.rightHalf.y)
    readonly property point otherRest: Qt.point(BoardGeometry.leftHalf.x + offset, BoardGeometry.leftHalf.y)
    readonly property point ownHand: Qt.point(120 + offset, 380 + 110 * dieId)
    readonly property point otherHand: Qt.point(offset - 120, -380 - 110 * dieId)
    readonly property real tilt: 430 + 70 * dieId

    visible: opacity > 0
    opacity: onBoard ? 1 : 0
    // The extra moves of a double pop up beside the thrown dice.
    scale: (dieId > 2 ? opacity : 1) * (1 - 0.22 * spent)

    Behavior on opacity { NumberAnimation { duration: die.dieId > 2 ? 160 : 60 } }

    View { type: "DiceView" }
    // Three hops, each lower than the last.
    Toss {
        id: toss
        item: die
        rest: die.ownThrow ? die.ownRest : die.otherRest
        from: die.ownThrow ? die.ownHand : die.otherHand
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
        tiltBy: die.ownThrow ? die.tilt : -die.tilt
        axis: Qt.vector3d(-1, 0.55, 0)
        shadeAtLeast: 0.36 * die.spent
    }

    Picture { id: shadow; sprite: "board/die_shadow"; rotation: die.restAngle }
    // Its pictures are written by its view, the face that ends up on top first.
    Item {
        id: body

        // Fills the gaps between the rounded corners of the faces.
        Picture {
            id: gap

            // Each side's dice look different, and each throw turns the numbers onto other faces: a picture of the die
            // keeps every face it has shown, which the first frame of a throw would otherwise paint again.
            readonly property bool keepsLooks: true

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
                readonly property bool keepsLooks: true

                visible: turned.inView
                width: BoardGeometry.die
                height: width
                transform: FlatTurn {
                    id: turned
                    solid: pose
                    shade: faceShade
                    shadeEdgewise: 0.5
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

        readonly property bool keepsLooks: true

        parent: die.corner
        visible: die.inCorner
        // Dimmed with the die by its view.
        opacity: 0.3
        width: die.corner.parent.height
        height: width
    }
}
