import QtQuick
import Dicehaven
import Dicehaven.Texts

// What the bell lists, a row for each thing that waits, in the order of the rules that raise them.
Dialog {
    id: popup

    required property Item bell
    // On the screens where the two are taken.
    required property Item dailyRewardHand
    required property Item dailyTicketHand

    name: "reminders"
    title: RemindersTexts.title
    width: 1700
    // As tall as its rows, up to seven of them; fewer leave no empty frame below.
    height: Math.max(800, Math.min(1300, Theme.headerHeight + 72 + list.contentHeight))
    showOn: ["Open_Reminders"]
    hideOn: ["Start_Game"]

    View {
        type: "YouHaveNewRedDotNotificationView"
        property Item notifPopUp: popup
        property Item badge: popup.bell.badge
        property Item dailyRewardPointingHand: popup.dailyRewardHand
        property Item dailyTicketPointingHand: popup.dailyTicketHand
        property Item rows: list.container
    }
    Component { id: row; ReminderRow {} }

    ScrollColumn { id: list; anchors.fill: popup.body }
    StatusNote {
        anchors.centerIn: popup.body
        status: list.container.children.length === 0 ? "empty" : ""
        emptyIcon: "bell"
        emptyWords: RemindersTexts.nothingWaits
    }
}
