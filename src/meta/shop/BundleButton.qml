import QtQuick
import Dicehaven
import Dicehaven.Texts

// The bundle on offer, beside the grid of the currency tab; a tap shows what it holds. Hidden while none is offered.
PressButton {
    id: button

    name: "shop:bundle"
    handler: "OnBundlePanelsClicked"
    argument: true
    width: 400
    height: 720
    visible: false

    View {
        type: "BundleButtonView"
        property Item progress: progress.label
    }

    CardSkin { tone: "lit" }
    Picture { id: background; anchors.fill: parent; fit: Picture.Cover; radius: 30 }
    Pill {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 300
        height: 84
        tone: "brass"
        words: BundleTexts.bundle
    }
    Picture { id: dice1; x: dice2.visible ? 36 : (button.width - width) / 2; y: 170; width: dice2.visible ? 200 : 260; height: width; fit: Picture.Contain }
    Picture { id: dice2; x: button.width - width - 40; y: 290; width: 150; height: 150; fit: Picture.Contain }
    // A long name takes a second line, above the pill.
    Paragraph {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: 470
        width: button.width - 48
        height: progress.y - y - 12
        size: 44
        bold: true
        serif: true
        color: Theme.brass
    }
    Pill {
        id: progress
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.height - height - 30
        width: 220
        height: 96
        tone: "night"
    }
}
