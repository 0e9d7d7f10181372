import QtQuick
import Dicehaven

// The day's five videos for rewards, opened one after another.
Dialog {
    id: dialog

    name: "videos"
    width: 1960
    height: 960
    title: VideoTexts.title
    hideHooks: Handler { name: "OnExitDailyVideoPopup" }

    View {
        type: "DailyVideoService"
        property Panel dailyVideoPopup: dialog
        // From these amounts on, a slot shows the picture of plenty.
        property int highCredit: 300
        property int highTicket: 5
        // One row a day, by the day of the year; each slot pays a `type` of DailyVideoRewardType.
        property var day: [
            [{ type: "credit", amount: 100 }, { type: "ticket", amount: 2 }, { type: "credit", amount: 200 }, { type: "box", amount: 1 }, { type: "credit", amount: 400 }],
            [{ type: "ticket", amount: 1 }, { type: "credit", amount: 150 }, { type: "ticket", amount: 3 }, { type: "credit", amount: 300 }, { type: "box", amount: 1 }],
            [{ type: "credit", amount: 150 }, { type: "credit", amount: 200 }, { type: "box", amount: 1 }, { type: "ticket", amount: 5 }, { type: "credit", amount: 500 }],
            [{ type: "ticket", amount: 2 }, { type: "credit", amount: 200 }, { type: "ticket", amount: 3 }, { type: "box", amount: 1 }, { type: "LegendaryBox", amount: 1 }],
            [{ type: "credit", amount: 100 }, { type: "box", amount: 1 }, { type: "credit", amount: 250 }, { type: "ticket", amount: 4 }, { type: "credit", amount: 400 }],
            [{ type: "credit", amount: 200 }, { type: "ticket", amount: 2 }, { type: "box", amount: 1 }, { type: "credit", amount: 300 }, { type: "ticket", amount: 6 }],
            [{ type: "ticket", amount: 3 }, { type: "credit", amount: 250 }, { type: "box", amount: 1 }, { type: "box", amount: 2 }, { type: "LegendaryBox", amount: 1 }]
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
        status: slots.childrenRect.width > 0 ? "" : "empty"
        emptyIcon: "wifi_off"
        emptyWords: VideoTexts.waiting
    }
}
