import QtQuick

// A row of cards of one width that comes to rest with one of them in the middle, or, with `restsAtStart`, at the start
// of the list, where the row never leaves room before its first card or after its last.
Flickable {
    id: list

    // What the driver calls it.
    property string name
    required property real panelWidth
    property real spacing: 0
    property bool restsAtStart: false
    // With `restsAtStart`, room inside the list's clip around its cards, for what stands out of a card's edges.
    property real inset: 0
    default property alias panels: row.data
    readonly property Item container: row
    // Qt.RightToLeft puts the first card on the right, and the row runs leftwards from it.
    property alias layoutDirection: row.layoutDirection
    readonly property real _step: panelWidth + spacing
    // Where the row runs leftwards from the right, a card comes to rest at the right end, with this much room left of
    // it inside the insets.
    readonly property real _fromRightEnd: restsAtStart && _mirrored ? width - panelWidth - 2 * inset : 0
    readonly property int count: Math.round((row.width + spacing) / _step)
    // Where the middle of the list lies (its start, with `restsAtStart`), in cards from its left end, with a fraction
    // while the list moves.
    readonly property real position: (contentX + _fromRightEnd) / _step
    // Which card, counted from the first, the list rests on in the middle, or at the start, or glides to. It is the
    // list's choice, not the card that happens to pass the middle, so that a tap means the same all the way; a drag
    // chooses again as the finger lifts.
    readonly property int centredPanel: _chosen
    property int _chosen: 0
    readonly property bool _mirrored: row.effectiveLayoutDirection === Qt.RightToLeft

    // The list has chosen the card it will rest on.
    signal panelSelected(int index)

    function goToPanel(index) {
        row.forceLayout()
        cancelFlick()
        const chosen = _nearest(index)
        _chosen = chosen
        glide.to = _restingX(chosen)
        glide.restart()
        panelSelected(chosen)
    }

    // Where the row lies when the card at this place from the first is chosen.
    function _restingX(index) {
        if (!restsAtStart)
            return _fromLeft(index) * _step
        const left = _fromLeft(index) * _step - _fromRightEnd
        return Math.max(0, Math.min(contentWidth - width, left))
    }
    function _nearest(place) { return Math.max(0, Math.min(count - 1, Math.round(place))) }
    // A card's place from the left end for its place from the first card, and the other way round.
    function _fromLeft(place) { return _mirrored ? count - 1 - place : place }
    // A card added or a turn of direction moves the cards under the middle, so the chosen one is brought back.
    function _keepChosen() {
        glide.stop()
        cancelFlick()
        contentX = _restingX(_chosen)
    }

    contentWidth: restsAtStart ? Math.max(width, row.width + 2 * inset) : width + row.width - panelWidth
    flickableDirection: Flickable.HorizontalFlick
    // Qt's own bound would stop every throw short of a card beyond the lift; a hard one may carry several.
    maximumFlickVelocity: 12000
    onDragStarted: glide.stop()
    // A throw carries on for about as far as it would coast in this many seconds. Its speed is read once Qt has judged
    // the lift a throw: while the finger is down, Qt times the row by the wall clock and keeps its last speed through a
    // rest, so a finger that stopped before it lifted would still throw the row on.
    onFlickStarted: Qt.callLater(goToPanel, _fromLeft(position + horizontalVelocity * 0.15 / _step))
    onMovementEnded: if (!glide.running) goToPanel(_fromLeft(position))
    onCountChanged: if (_mirrored) Qt.callLater(_keepChosen)
    on_MirroredChanged: Qt.callLater(_keepChosen)

    data: WheelHandler {
        onWheel: wheel => {
            if (!glide.running)
                list.goToPanel(list._fromLeft(list._nearest(list.position) - Math.sign(wheel.angleDelta.y || wheel.angleDelta.x)))
        }
    }
    resources: NumberAnimation { id: glide; target: list; property: "contentX"; duration: 380; easing.type: Easing.OutCubic }

    flickableData: Row {
        id: row
        x: list.restsAtStart ? list.inset : (list.width - list.panelWidth) / 2
        y: list.restsAtStart ? list.inset : 0
        height: list.height - y
        spacing: list.spacing
    }
}
