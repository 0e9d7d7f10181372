import QtQuick
import Dicehaven

// The windows that any feature can raise over any screen. Only the busy cover takes taps.
Item {
    // During a match the notes on saving and uploading stand on the board's lower rim, below its checkers: the match
    // keeps buttons in both bottom corners, on the same sides in every language. Elsewhere they stand in the bottom
    // corner where a line begins, which the menu and the pages keep clear.
    property bool overBoard: false
    // The great burst of good news, in a layer beneath the pop-ups.
    required property Item happy
    readonly property bool notesFromRight: !overBoard && Language.rightToLeft
    // Where the row of notes begins, from its side: the rim's left end, or the corner.
    readonly property real notesStart: overBoard ? 440 : 12
    // How far from that side the next note may start.
    readonly property real cornerInset: notesStart + syncPanel.slide * (syncPanel.width + 12)
    // Where the message stands while it shows ("shop", "settings"…), for what gives way to it there; empty otherwise.
    readonly property string messageAt: popup.visible ? popup.place : ""

    anchors.fill: parent

    View {
        type: "GlobalPopUpView"
        // Anything but black replaces the colour of every message.
        property color overrideColor: "black"
    }

    BusyCover {}

    // What a reward flies to where the screen has no counters of its own.
    Card {
        id: header

        // From 0, out of sight, to 1.
        property real slide: 0
        // A page's title stands in the middle of its top and its back button in the corner where a line begins: there
        // the header takes the other corner, smaller, clear of the title; or, where the page keeps its own buttons in
        // that corner, it stands between the back button and the title.
        property bool besideTheTitle: false
        readonly property bool besideTheBack: besideTheTitle && (Navigator.currentPage?.keepsTheOtherCorner ?? false)
        readonly property real _fromTheCorner: besideTheBack ? Theme.margin + Theme.touchSize + Theme.gap : 44

        // The experience alone stands in the corner, clear of the screen's title.
        x: besideTheTitle ? (Language.rightToLeft === besideTheBack ? parent.width - width - _fromTheCorner : _fromTheCorner)
           : headerPurse.visible ? (parent.width - width) / 2 : 44
        y: -240 + slide * 264
        width: Math.max(200, counters.width + 80)
        height: 170
        visible: slide > 0
        scale: besideTheTitle ? 0.62 : 1
        // It shrinks towards the side it stands on.
        transformOrigin: Language.rightToLeft === besideTheBack ? Item.TopRight : Item.TopLeft

        Row {
            id: counters
            anchors.centerIn: parent
            spacing: Theme.gap

            ExperienceBar {}
            PurseCounters { id: headerPurse }
        }
    }

    // It slides in from the corner's side, and fades in on the board.
    Item {
        id: syncPanel

        property real slide: 0
        readonly property real _fromSide: overBoard ? notesStart : -width + slide * (width + 12)

        x: notesFromRight ? parent.width - width - _fromSide : _fromSide
        y: parent.height - height - 12
        width: saving.width + 100
        height: 64
        opacity: overBoard ? slide : 1
        visible: slide > 0

        // The spinner leads the word, on the right where the language reads from the right.
        CapsuleSkin {}
        Spinner { x: Language.fromStart(18, width, syncPanel.width); anchors.verticalCenter: parent.verticalCenter; width: 44 }
        Caption {
            id: saving
            x: Language.rightToLeft ? 28 : 72
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.smallestSize
            words: ({
                en: "Saving", fa: "در حال ذخیره", ar: "جارٍ الحفظ", es: "Guardando", tr: "Kaydediliyor", ru: "Сохранение"
            })
        }
    }

    Celebrations { happy: parent.happy }
    MessagePopUp { id: popup }
}
