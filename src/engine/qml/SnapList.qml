import QtQuick

// A row of cards of one width that comes to rest with one of them in the middle.
Flickable {
    id: list

    // What the driver calls it.
    property string name
    required property real panelWidth
    property real spacing: 0
    default property alias panels: row.data
    readonly property Item container: row
    readonly property real _step: panelWidth + spacing
    readonly property int count: Math.round((row.width + spacing) / _step)
    // Which card is in the middle, with a fraction while the list moves.
    readonly property real position: contentX / _step
    readonly property int centredPanel: _nearest(position)

    // The list has chosen the card it will rest on.
    signal panelSelected(int index)

    function goToPanel(index) {
        row.forceLayout()
        cancelFlick()
        const chosen = _nearest(index)
        glide.to = chosen * _step
        glide.restart()
        panelSelected(chosen)
    }

    function _nearest(place) { return Math.max(0, Math.min(count - 1, Math.round(place))) }

    contentWidth: width + row.width - panelWidth
    flickableDirection: Flickable.HorizontalFlick
    onDragStarted: glide.stop()
    // A throw carries on for about as far as it would coast in this many seconds.
    onDragEnded: Qt.callLater(goToPanel, position + horizontalVelocity * 0.15 / _step)
    onMovementEnded: if (!glide.running) goToPanel(position)

    data: WheelHandler {
        onWheel: wheel => {
            if (!glide.running)
                list.goToPanel(list.centredPanel - Math.sign(wheel.angleDelta.y || wheel.angleDelta.x))
        }
    }
    resources: NumberAnimation { id: glide; target: list; property: "contentX"; duration: 380; easing.type: Easing.OutCubic }

    flickableData: Row {
        id: row
        x: (list.width - list.panelWidth) / 2
        height: list.height
        spacing: list.spacing
    }
}
