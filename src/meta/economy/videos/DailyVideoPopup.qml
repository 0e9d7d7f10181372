import QtQuick
import Dicehaven
import Dicehaven.Texts

// The day's five videos for rewards, opened one after another.
Dialog {
    id: dialog

    name: "videos"
    width: 1960
    height: 960
    // Clear of the note at the foot of the screen that sends a player short of coins here.
    anchors.verticalCenterOffset: -90
    title: VideoTexts.title
    hideHooks: Handler { name: "OnExitDailyVideoPopup" }

    View {
        type: "DailyVideoService"
        property Panel dailyVideoPopup: dialog
        // From these amounts on, a slot shows the picture of plenty.
        property int highCredit: 300
        property int highTicket: 5
        // One row a day, by the day of the year; each slot pays a `reward` of a DailyVideoRewardType.
        property var day: [
            [{ reward: "credit", amount: 100 }, { reward: "ticket", amount: 2 }, { reward: "credit", amount: 200 }, { reward: "box", amount: 1 }, { reward: "credit", amount: 400 }],
            [{ reward: "ticket", amount: 1 }, { reward: "credit", amount: 150 }, { reward: "ticket", amount: 3 }, { reward: "credit", amount: 300 }, { reward: "box", amount: 1 }],
            [{ reward: "credit", amount: 150 }, { reward: "credit", amount: 200 }, { reward: "box", amount: 1 }, { reward: "ticket", amount: 5 }, { reward: "credit", amount: 500 }],
            [{ reward: "ticket", amount: 2 }, { reward: "credit", amount: 200 }, { reward: "ticket", amount: 3 }, { reward: "box", amount: 1 }, { reward: "LegendaryBox", amount: 1 }],
            [{ reward: "credit", amount: 100 }, { reward: "box", amount: 1 }, { reward: "credit", amount: 250 }, { reward: "ticket", amount: 4 }, { reward: "credit", amount: 400 }],
            [{ reward: "credit", amount: 200 }, { reward: "ticket", amount: 2 }, { reward: "box", amount: 1 }, { reward: "credit", amount: 300 }, { reward: "ticket", amount: 6 }],
            [{ reward: "ticket", amount: 3 }, { reward: "credit", amount: 250 }, { reward: "box", amount: 1 }, { reward: "box", amount: 2 }, { reward: "LegendaryBox", amount: 1 }]
        ]
    }

    Paragraph {
        id: howItGoes
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.body.y
        width: 1600
        color: Theme.muted
        words: VideoTexts.howItGoes
    }
    Row {
        id: slots
        anchors { horizontalCenter: parent.horizontalCenter; top: howItGoes.bottom; topMargin: 48 }
        spacing: 36
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Repeater {
            model: 5
            DailyVideoSlot {}
        }
    }
    StatusNote {
        anchors.centerIn: undefined
        anchors { horizontalCenter: parent.horizontalCenter; top: howItGoes.bottom; topMargin: 120 }
        status: slots.width > 0 ? "" : "empty"
        emptyIcon: "wifi_off"
        emptyWords: VideoTexts.waiting
    }
}
