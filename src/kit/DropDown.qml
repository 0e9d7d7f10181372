import QtQuick
import Dicehaven

// A choice of one among many. Its list exists only while it is open.
PressButton {
    id: dropDown

    // Six-language words, or plain strings.
    property var options: []
    property int currentIndex: 0
    property bool isExpanded: false

    signal picked(int index)

    function pick(index) {
        isExpanded = false
        currentIndex = index
        picked(index)
    }

    width: 560
    height: Theme.touchSize
    onTapped: isExpanded = true
    onVisibleChanged: isExpanded = false

    CapsuleSkin {}
    Label {
        anchors { fill: parent; leftMargin: 40; rightMargin: 104 }
        words: dropDown.options[dropDown.currentIndex]
    }
    Icon { anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter } icon: "down"; size: 52 }

    Loader {
        active: dropDown.isExpanded

        sourceComponent: Panel {
            parent: Stage.canvas
            z: 1
            startsOpen: true
            onHideStarted: dropDown.isExpanded = false

            Button { anchors.fill: parent; name: dropDown.name + ":close"; onTapped: parent.hide() }
            Card {
                readonly property point corner: dropDown.mapToItem(Stage.canvas, 0, dropDown.height + 12)

                x: corner.x
                y: Math.min(corner.y, parent.height - height - Theme.gap)
                width: dropDown.width
                height: Math.min(6.5, dropDown.options.length) * Theme.touchSize + 32
                tone: "lit"

                ScrollColumn {
                    anchors { fill: parent; margins: 16 }
                    spacing: 0
                    padding: 0

                    Repeater {
                        model: dropDown.options.length

                        Button {
                            id: option
                            required property int index

                            name: dropDown.name + ":" + index
                            width: parent.width
                            height: Theme.touchSize
                            onTapped: dropDown.pick(index)

                            CardSkin { tone: "turquoise"; visible: option.index === dropDown.currentIndex }
                            Label { anchors { fill: parent; margins: 24 } words: dropDown.options[option.index] }
                        }
                    }
                }
            }
        }
    }
}
