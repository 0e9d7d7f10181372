pragma Singleton
import QtQuick

// The places on the match screen: the board in the middle, the rival to its left, the player to its right.
QtObject {
    readonly property rect board: Qt.rect(380, 30, 1800, 1380)

    readonly property rect menuButtons: Qt.rect(20, 30, 340, 120)
    readonly property rect rivalCard: Qt.rect(20, 180, 340, 760)
    readonly property rect socialButtons: Qt.rect(20, 1150, 340, 260)

    readonly property rect prize: Qt.rect(2200, 30, 340, 160)
    readonly property rect diceLeft: Qt.rect(2200, 204, 340, 72)
    readonly property rect ownCard: Qt.rect(2200, 290, 340, 760)
    // Doubling before the roll, undo after a move.
    readonly property rect sideAction: Qt.rect(2200, 1086, 340, 128)
    // Rolling, and ending the turn.
    readonly property rect mainAction: Qt.rect(2200, 1242, 340, 168)
}
