import QtQuick
import Dicehaven

// A page or a pop-up, shown and hidden by the navigation events it lists. By itself it only fades; bind more of the
// look to `progress`.
Item {
    id: panel

    property var showOn: []
    property var hideOn: []
    // Pages are places the player can be in: the page opened last is the current one. Pop-ups leave it current.
    property bool isPage: false
    property bool startsOpen: false
    // Nothing beneath it can be tapped.
    property bool modal: true

    // Back, when this is the panel opened last: sends `backEvent` if there is one, else hides the panel if it
    // `hidesOnBack`, else does nothing. A panel that `ignoresBack` leaves the decision to the one before it.
    property string backEvent
    property bool hidesOnBack: true
    property bool ignoresBack: false

    property list<Handler> showHooks
    property list<Handler> hideHooks
    // A page is entered when it becomes the current one, also when the page over it closes.
    property list<Handler> enterHooks
    property list<Handler> exitHooks

    property int showDuration: 220
    property int hideDuration: 160
    // 0 when hidden, 1 when shown.
    property real progress: 0
    property bool isOpen: false

    signal showStarted()
    signal hideStarted()
    signal hidden()
    signal wentBack()

    function show() {
        if (isOpen)
            return
        isOpen = true
        _ease(1, showDuration)
        showStarted()
        Navigator.call(showHooks)
        Navigator.opened(panel)
    }

    function hide() {
        if (!isOpen)
            return
        isOpen = false
        _ease(0, hideDuration)
        hideStarted()
        Navigator.call(hideHooks)
        Navigator.closed(panel)
    }

    function back() {
        wentBack()
        if (backEvent)
            Navigator.send(backEvent)
        else if (hidesOnBack)
            hide()
    }

    function _ease(to, duration) {
        easing.stop()
        easing.to = to
        easing.duration = duration
        easing.start()
    }

    anchors.fill: parent
    visible: isOpen || progress > 0
    opacity: progress

    Component.onCompleted: {
        Navigator.add(panel)
        if (startsOpen) {
            progress = 1
            show()
        }
    }
    Component.onDestruction: Navigator.remove(panel)

    NumberAnimation {
        id: easing
        target: panel
        property: "progress"
        easing.type: Easing.OutCubic
        onFinished: if (!panel.isOpen) panel.hidden()
    }
    Blocker { visible: panel.modal; z: -1000 }
    // A panel on its way out takes no second tap.
    Blocker { visible: panel.modal && !panel.isOpen; z: 1000 }
}
