import QtQuick
import Dicehaven

// One box of the week's track, reached at a hundred points each: closed, glowing once it can be opened, and open once
// it has been. The last one is legendary.
Item {
    id: box

    required property int milestone
    readonly property bool legendary: milestone === 7

    width: 150
    height: 196

    View { type: "WeeklyRewardView"; property int milestone: box.milestone }

    PressButton {
        id: button
        width: 150
        height: 150
        name: "weekly:box:" + box.milestone
        handler: "ClickOnClaimReward"

        Item {
            id: ready
            anchors.fill: parent
            visible: false

            Picture {
                anchors.centerIn: parent
                width: 230
                height: 230
                sprite: "ui/glow"
                color: Theme.brass
                SequentialAnimation on opacity {
                    running: ready.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.45; to: 0.95; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.95; to: 0.45; duration: 700; easing.type: Easing.InOutSine }
                }
            }
        }
        Picture { id: closedBox; anchors.fill: parent; sprite: box.legendary ? "rewards/box_legendary" : "rewards/box" }
        Item {
            id: opened
            anchors.fill: parent
            visible: false

            Picture { anchors.fill: parent; sprite: box.legendary ? "weekly/box_legendary_open" : "weekly/box_open" }
            Picture {
                x: parent.width - width + 6
                y: parent.height - height - 6
                width: 56
                height: width
                sprite: "ui/disc"
                color: Theme.turquoise

                Icon { anchors.centerIn: parent; icon: "check"; size: 36; color: Theme.cream }
            }
        }
        Particles {
            id: poof
            anchors.fill: parent
            visible: false
            sprites: ["ui/spark"]
            colors: [Theme.brass, Theme.cream, Theme.good]
            count: 18
            size: 44
            life: 0.8
            distance: 170
        }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: button.bottom }
        width: 150
        size: Theme.smallestSize
        bold: true
        color: ready.visible ? Theme.brass : Theme.muted
        words: box.milestone * 100
    }
}
