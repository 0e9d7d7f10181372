pragma Singleton
import QtQuick

// Where things are on every board picture, as seat 1 sees it. Seat 2 gets the same view with the places mirrored.
QtObject {
    readonly property size size: Qt.size(1800, 1380)
    readonly property real hinge: 826
    readonly property real middle: 690
    readonly property real edge: 60
    readonly property real pointWidth: 118
    readonly property real barWidth: 116
    readonly property real checker: 112
    readonly property real borneOffThickness: 36
    readonly property real die: 124

    readonly property point leftHalf: Qt.point(414, middle)
    readonly property point rightHalf: Qt.point(1238, middle)
    readonly property real trayCentre: 1716
    readonly property point cubeRest: Qt.point(trayCentre, middle)

    function isBar(place) { return place === 0 || place === 25 }
    function isTray(place) { return place === -1 || place === 26 }
    function isAtTop(place) { return place <= 12 }

    // The part of the board that belongs to a place when it is tapped, or a checker is dropped on it.
    function area(place) {
        const y = isAtTop(place) ? 0 : middle
        if (isTray(place))
            return Qt.rect(trayCentre - 116, y, 232, middle)
        if (isBar(place))
            return Qt.rect(hinge - barWidth / 2, y, barWidth, middle)
        const column = isAtTop(place) ? 12 - place : place - 13
        return Qt.rect(edge + column * pointWidth + (column < 6 ? 0 : barWidth), y, pointWidth, middle)
    }
}
