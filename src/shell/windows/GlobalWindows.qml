import QtQuick
import Dicehaven

// The windows that any feature can raise over any screen. Only the busy cover takes taps.
Item {
    // How far from the side where a line begins the next note in the bottom corner may start.
    readonly property real cornerInset: 12 + syncPanel.slide * (syncPanel.width + 12)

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

        // The experience alone stands in the corner, clear of the screen's title.
        x: headerPurse.visible ? (parent.width - width) / 2 : 44
        y: -240 + slide * 264
        width: Math.max(200, counters.width + 80)
        height: 170
        visible: slide > 0

        Row {
            id: counters
            anchors.centerIn: parent
            spacing: Theme.gap

            ExperienceBar {}
            PurseCounters { id: headerPurse }
        }
    }

    // In the bottom corner where a line begins, where no screen keeps anything to read; it slides in from that side.
    Item {
        id: syncPanel

        property real slide: 0

        x: Language.fromStart(-width + slide * (width + 12), width, parent.width)
        y: parent.height - height - 12
        width: saving.width + 100
        height: 64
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

    Celebrations {}
    MessagePopUp { id: popup }
}
