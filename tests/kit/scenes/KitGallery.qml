import QtQuick
import Dicehaven
import Dicehaven.Texts

// Every control of the kit, to be looked at and tapped.
Page {
    id: page

    name: "gallery"
    title: "The kit"
    startsOpen: true

    Flow {
        anchors.fill: page.body
        spacing: 40

        ActionButton { name: "ask"; words: CommonTexts.next; onTapped: question.show() }
        ActionButton { name: "persian"; words: "فارسی"; tone: "night"; icon: "language"; onTapped: Language.current = "fa" }
        ActionButton { name: "coins"; words: 250; tone: "turquoise"; sprite: "ui/coin"; width: 320 }
        ActionButton { words: CommonTexts.cancel; tone: "madder"; icon: "exit" }
        RoundButton { icon: "chat"; Badge { x: 76; y: -8; words: 12 } }
        IconButton { icon: "copy" }
        Switch { name: "switch" }
        Tabs {
            Tab { name: "tab:0"; words: CommonTexts.yes }
            Tab { name: "tab:1"; words: CommonTexts.no; index: 1 }
        }
        DropDown { id: choice; name: "choice"; options: ["Walnut", "Cedar", CommonTexts.retry] }
        TextField { name: "field"; hint: CommonTexts.empty }
        SwitchRow { icon: "music"; words: CommonTexts.failed; isOn: true }
        SliderBar { value: 0.4 }
        Pill { sprite: "ui/coin"; words: "12,450" }
        Pill { sprite: "ui/ticket"; words: 18; width: 240 }
        // In a mirrored layout, like the experience just earned on a bar that leads from the right.
        PressButton {
            name: "mirrored"
            width: 260
            height: 104
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true

            Pill { anchors.fill: parent; sprite: "ui/level_star"; words: "+40" }
        }
        Amount { words: 400 }
        AvatarFrame { sprite: "avatars/shirin"; LevelStar { x: 120; y: 116; words: 12 } }
        Stat { words: CommonTexts.loading; value.words: "46%" }
        DockButton { icon: "shop"; words: CommonTexts.ok }
        ProgressBar { fill: 0.6 }
        Tile { width: 300; height: 200; selected: true }
        Card { width: 300; height: 200; tone: "cream" }
        Card { width: 1000; height: 400; StatusNote { status: "failed" } }
        ScrollColumn {
            width: 900
            height: 400

            Repeater { model: 6; Card { width: parent.width; height: 120; tone: "row" } }
        }
        Spinner {}
    }
    MessageDialog {
        id: question
        name: "question"
        title: CommonTexts.loading
        words: CommonTexts.failed
        decline.words: CommonTexts.cancel
    }
}
