pragma Singleton
import QtQuick

// Knows every Panel, which of them are open, and in what order they opened.
QtObject {
    property var _panels: []
    property var _open: []
    property Item _currentPage: null
    // In the order in which they opened.
    readonly property var openPanels: _open
    // The page that was opened last and is still open.
    readonly property Item currentPage: _currentPage

    signal buttonTapped()
    signal wentBack()

    function send(event) {
        const leaving = _panels.filter(panel => panel.hideOn.includes(event))
        const coming = _panels.filter(panel => panel.showOn.includes(event))
        // In this order, the page beneath a page that is replaced is never entered.
        coming.forEach(panel => panel.show(event))
        leaving.forEach(panel => panel.hide())
    }

    function back() {
        const panel = _open.filter(panel => !panel.ignoresBack).pop()
        if (panel)
            panel.back()
        wentBack()
    }

    function add(panel) { _panels.push(panel) }

    function remove(panel) {
        _panels = _panels.filter(other => other !== panel)
        _open = _open.filter(other => other !== panel)
    }

    function opened(panel) {
        // A new list, so that bindings to `openPanels` follow.
        _open = _open.concat([panel])
        _changePage()
    }

    function closed(panel) {
        _open = _open.filter(other => other !== panel)
        _changePage()
    }

    function call(hooks) {
        for (let i = 0; i < hooks.length; ++i)
            hooks[i].send()
    }

    function _changePage() {
        const page = _open.filter(panel => panel.isPage).pop() ?? null
        if (page === _currentPage)
            return
        if (_currentPage)
            call(_currentPage.exitHooks)
        _currentPage = page
        if (page)
            call(page.enterHooks)
    }
}
