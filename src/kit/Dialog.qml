import QtQuick
import Dicehaven

// A framed pop-up in the middle of a dimmed screen. Its size is the frame's; lay the content out in `body`, and put
// its buttons in a DialogButtons.
Panel {
    id: dialog

    // Its close button is "<name>:close".
    property string name
    property alias title: heading.words
    property alias heading: heading
    // Has a close button, and closes on back and on a tap beside it.
    property bool closable: true
    readonly property alias body: body
    readonly property bool dimsScreen: modal
    // One dialog shows at a time: another modal one open over it puts it out of sight, title, close and all, until that
    // one closes. So does the busy cover once it darkens, whose words are never drawn over a dialog's.
    readonly property bool _beneath: Navigator.openPanels.some(panel => panel.coversDialogs === true
        || (panel !== dialog && panel.dimsScreen === true && Stage.drawnOver(panel, dialog)))
    // The message over the screen stands over the dialog in sight (kit/windows/MessagePopUp.qml).
    readonly property bool inSight: !_beneath
    // Of modal dialogs open together only the one in sight dims the screen, so that it is not darkened twice.
    readonly property bool _dims: modal && !_beneath

    anchors.fill: undefined
    anchors.centerIn: parent
    width: 1280
    height: 800
    scale: 0.88 + 0.12 * progress
    opacity: _beneath ? 0 : progress
    enabled: !_beneath
    hidesOnBack: closable

    View { type: "SwipProhibitor" }
    // What comes over the screen of its own accord waits while a dialog is open, or stands clear of it.
    View { type: "DialogInTheOrder" }

    // Large enough to cover the canvas wherever the frame stands and however small it starts.
    Rectangle {
        anchors.centerIn: parent
        width: 5200
        height: 3000
        z: -1001
        color: Theme.scrim
        // It still takes the taps beside the frame when another dialog dims.
        opacity: dialog._dims ? 1 : 0
        visible: dialog.modal

        Behavior on opacity { NumberAnimation { duration: dialog.hideDuration } }

        Blocker { onClicked: if (dialog.closable && dialog.isOpen) dialog.back() }
    }
    BorderImage {
        anchors { fill: parent; margins: -40 }
        border { left: 150; top: 150; right: 150; bottom: 150 }
        source: Stage.art("ui/frame")
        z: -2
    }
    Heading { id: heading; x: 130; y: 48; width: dialog.width - 2 * x; size: 64 }
    Divider { anchors.horizontalCenter: parent.horizontalCenter; y: 144; width: 480; visible: heading.content !== "" }
    Item { id: body; anchors { fill: parent; margins: 72; topMargin: heading.content ? Theme.headerHeight : 72 } }
    // On the corner where a line of its language ends: top left in Persian and Arabic.
    RoundButton {
        x: Language.rightToLeft ? -28 : dialog.width - width + 28
        y: -28
        z: 1
        visible: dialog.closable
        name: dialog.name + ":close"
        icon: "close"
        onTapped: dialog.back()
    }
}
