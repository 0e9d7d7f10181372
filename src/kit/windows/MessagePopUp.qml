import QtQuick
import Dicehaven

// A few words on a card that fits them.
Card {
    id: popup

    property alias words: message.words
    property color textColor: "white"
    // "low", "dialog": over the dialog in sight, clear of its frame, title and close button (see `_dialog`), "score":
    // over the foot of the score screen's cards, between its title and the notes under them, "pass": on the battle
    // pass, just under its points bar, over the top of the strip, "shop": on the line of tips at the shop's foot, below
    // its items, or "settings": on the Plus hint at the foot of the settings; the tips and the hint give way to it.
    property string place: "low"
    // On the score screen it keeps between the two cards, and on the pass it is as wide as a quest's count; a longer
    // message takes a second line.
    // Over a dialog it is no wider than the dialog's body.
    readonly property real _widest: place === "score" ? 760 : place === "pass" ? 1160
        : _dialog ? Math.min(1700, _dialog.body.width - 140) : 1700
    // The dialog in sight while one is open. The message stands in the strip above its frame where the strip holds it,
    // else in the strip below it; a dialog too tall to leave either keeps for it the highest place on its body that
    // none of its words and buttons cross, about its middle where one is there, and only a body full of them its top,
    // just below its title. So it never lies over a dialog's frame, title or close button, and where it can over none
    // of its words.
    readonly property Item _dialog: place === "dialog"
        ? Navigator.openPanels.filter(panel => panel.inSight === true).pop() ?? null : null
    // The frame's art reaches so far beyond the dialog's own box.
    readonly property real _frameReach: 40
    // The dialog's top on this layer, as it stands when open: it grows about its middle.
    readonly property real _dialogTop: _dialog
        ? (_dialog.x, _dialog.y, _dialog.mapToItem(parent, 0, _dialog.height / 2).y - _dialog.height / 2) : 0
    readonly property real _dialogMiddle: _dialog ? (_dialog.x, _dialog.mapToItem(parent, _dialog.width / 2, 0).x) : 0
    // Beside a dialog it keeps to the screen's edge as it does to the frame.
    readonly property bool _aboveTheFrame: _dialogTop - _frameReach >= 2 * Theme.gap + height
    readonly property real _belowTheFrame: _dialogTop + (_dialog ? _dialog.height : 0) + _frameReach + Theme.gap
    readonly property bool _underTheFrame: _belowTheFrame + height + Theme.gap <= parent.height
    // Looked for each time the message shows, on the dialog's body as it is then.
    readonly property rect _onTheBody: _dialog && visible && !_aboveTheFrame && !_underTheFrame
        ? Stage.freeSpot(_dialog, Qt.rect(_dialog.body.x, _dialog.body.y, _dialog.body.width, _dialog.body.height),
                         Qt.size(width, height), Theme.gap)
        : Qt.rect(0, 0, 0, 0)
    readonly property bool _freeOnTheBody: _onTheBody.width > 0
    readonly property real _overTheDialog: !_dialog ? Theme.margin : _aboveTheFrame
        ? _dialogTop - _frameReach - Theme.gap - height : _underTheFrame ? _belowTheFrame
        : _dialogTop + (_freeOnTheBody ? _onTheBody.y : _dialog.body.y)
    // Just below the lobby's Play buttons. A longer message grows downwards, over the dock, and never over them.
    readonly property real _lowTop: parent.height - 310
    readonly property real _scoreFoot: 1060
    // The gap between the title's divider and the points bar is lower than a line of a note: below the bar, whose foot
    // stands at 365, a longer message grows down over the cards and leaves the bar and the title in sight.
    readonly property real _passTop: 385
    // The middle of the Plus hint under the settings' switches.
    readonly property real _settingsHint: 1292

    anchors.horizontalCenter: parent.horizontalCenter
    // In the shop it stands over the items, clear of the column of tabs where a line begins.
    anchors.horizontalCenterOffset: place === "shop" ? (Language.rightToLeft ? -180 : 180)
        : _freeOnTheBody ? _dialogMiddle + _onTheBody.x + width / 2 - _dialog.width / 2 - parent.width / 2 : 0
    y: place === "dialog" ? _overTheDialog : place === "score" ? _scoreFoot - height : place === "pass" ? _passTop
       : place === "shop" ? parent.height - height - 12 : place === "settings" ? _settingsHint - height / 2 : _lowTop
    width: message.contentWidth + 140
    height: message.height + 48
    tone: "lit"
    visible: false

    Paragraph {
        id: message
        anchors.centerIn: parent
        keepsHyphenatedWordsWhole: true
        width: popup._widest
        size: rightToLeft ? 40 : 44
        bold: !rightToLeft && Language.current !== "ru"
        font.capitalization: Language.current === "ru" ? Font.AllLowercase : Font.MixedCase
        // Pure red or green would glare on the dark card.
        color: Qt.tint(popup.textColor, Qt.alpha(Theme.cream, 0.45))
    }
}
