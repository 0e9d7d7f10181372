import QtQuick
import Dicehaven

// A touch target without a look. A tap calls `handler`, sends the navigation `event` and emits `tapped`.
MouseArea {
    id: button

    // What the driver calls it.
    property string name
    property bool interactable: true
    property string handler
    property var argument
    property string event
    // Makes no click sound.
    property bool silent: false
    property bool draggable: false
    readonly property bool down: containsPress && interactable

    // `pointer` is { position, pressPosition, delta } on the canvas.
    signal tapped(var pointer)
    signal dragBegan(var pointer)
    signal dragMoved(var pointer)
    signal dragEnded(var pointer)

    property point _pressPosition
    property point _lastPosition
    property bool _dragging: false
    readonly property real _dragThreshold: 24

    function _pointerAt(position) {
        const delta = Qt.point(position.x - _lastPosition.x, position.y - _lastPosition.y)
        _lastPosition = position
        return { position: Qt.point(position.x, position.y), pressPosition: Qt.point(_pressPosition.x, _pressPosition.y), delta }
    }

    function _onCanvas(mouse) { return mapToItem(Stage.canvas, mouse.x, mouse.y) }

    preventStealing: draggable

    onPressed: mouse => {
        _dragging = false
        _lastPosition = _pressPosition = _onCanvas(mouse)
    }
    onPositionChanged: mouse => {
        if (!draggable || !interactable || !pressed)
            return
        const position = _onCanvas(mouse)
        if (!_dragging) {
            if (Math.hypot(position.x - _pressPosition.x, position.y - _pressPosition.y) < _dragThreshold)
                return
            _dragging = true
            dragBegan(_pointerAt(_pressPosition))
        }
        dragMoved(_pointerAt(position))
    }
    onReleased: mouse => { if (_dragging) dragEnded(_pointerAt(_onCanvas(mouse))) }
    onCanceled: if (_dragging) dragEnded(_pointerAt(_lastPosition))
    // What a tap does, for code that presses the button itself: at its centre.
    function click() {
        if (!interactable)
            return
        const centre = mapToItem(Stage.canvas, width / 2, height / 2)
        _lastPosition = _pressPosition = centre
        _press(_pointerAt(centre))
    }

    function _press(pointer) {
        if (!silent)
            Navigator.buttonTapped()
        tapped(pointer)
        call.send()
        if (event)
            Navigator.send(event)
    }

    onClicked: mouse => {
        if (!interactable || _dragging)
            return
        _press(_pointerAt(_onCanvas(mouse)))
    }

    Handler { id: call; name: button.handler; argument: button.argument }
}
