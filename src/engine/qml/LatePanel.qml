import QtQuick
import Dicehaven

// Panels made the first time one of their events asks for them, and kept from then on: most players never open most
// of the game's pages in a run, and each costs the start its making and the run its memory. It stands in the panels'
// place, so that the layers keep their order:
//
//   LatePanel { showOn: ["Open_Leaderboard"]; LeaderboardPage {} }
//
// They are made a slice of each frame at a time, so that the frame of the tap does not wait for them, and the event is
// sent again to them once they are made, unless the player has gone to another page in the meantime. `showOn` repeats
// the events of the panels inside; nothing else may show them, and their views are made with them, so a view there
// reads in its `Create` or `Start` what happened before.
Item {
    id: late

    // The events that make the panels.
    property var showOn: []
    // What Navigator asks of every panel that it knows.
    readonly property var hideOn: []
    default property Component panels

    // The making, the event that asked for it, the page that was current then, and the panels that Navigator knew
    // before.
    property var _making: null
    property string _event
    property Item _page
    property var _before: []

    function show(event) {
        if (_making)
            return
        Navigator.remove(late)
        _event = event
        _page = Navigator._currentPage
        _before = Navigator._panels.slice()
        _making = panels.incubateObject(wings, {}, Qt.Asynchronous)
        if (_making.status === Component.Ready)
            _made()
        else
            _making.onStatusChanged = status => { if (status === Component.Ready) late._made() }
    }

    function _made() {
        wings.parent = late
        const made = Navigator._panels.filter(panel => !_before.includes(panel))
        _before = []
        if (Navigator._currentPage === _page)
            Navigator.send(_event)
        const missing = showOn.filter(shown => !made.some(panel => panel.showOn.includes(shown)))
        if (missing.length > 0)
            throw new Error("no panel made late is shown on " + missing)
    }

    anchors.fill: parent

    Component.onCompleted: Navigator.add(late)
    Component.onDestruction: if (!_making) Navigator.remove(late)

    // Out of the window while the panels are being made, so that no view or handler of theirs starts before all are.
    // Made as a property's value, it has no parent item; a child's `parent: null` would be undone as it is added.
    readonly property Item _wings: Item {
        id: wings
        width: late.width
        height: late.height
    }
}
