import QtQuick
import Dicehaven

// One row of the test panel: a button, a slider of seconds or a switch, by its record's kind.
Item {
    id: row

    // { kind, label, name, handler, on, start, seconds }: a button calls its handler, a slider starts at `start` of its
    // groove, which reaches `seconds`.
    required property var modelData
    required property int index

    width: 780
    height: 132

    ActionButton {
        anchors.fill: parent
        visible: row.modelData.kind === "button"
        name: visible ? row.modelData.name : ""
        tone: "night"
        words: row.modelData.label
        handler: row.modelData.handler ?? ""
        argument: row.index
    }
    SwitchRow {
        anchors.fill: parent
        visible: row.modelData.kind === "toggle"
        name: visible ? row.modelData.name : ""
        icon: "computer"
        words: row.modelData.label
        isOn: row.modelData.on
        onToggled: on => flipped.send({ row: row.index, on: on })
    }
    Item {
        anchors.fill: parent
        visible: row.modelData.kind === "slider"

        CardSkin { tone: "row" }
        Label {
            id: label
            x: Language.fromStart(28, width, parent.width)
            y: 8
            width: parent.width - 56
            leading: true
            size: Theme.captionSize
            words: row.modelData.label + ": " + (slider.value * row.modelData.seconds).toFixed(1) + " s"
        }
        SliderBar {
            id: slider
            // Room for the knob at either end.
            x: 76
            y: 64
            width: parent.width - 152
            height: 56
            name: parent.visible ? row.modelData.name : ""
            value: row.modelData.start
            onMoved: value => slid.send({ row: row.index, value: value * row.modelData.seconds })
        }
    }

    Handler { id: flipped; name: "OnTestItemToggled" }
    Handler { id: slid; name: "OnTestItemSlid" }
}
