import QtQuick
import Dicehaven
import Dicehaven.Texts

// The day's tickets for a member: a ticket to take, or the time until the next. The whole card is "plus:ticket".
PressButton {
    id: widget

    // The menu's dot, which the view lights with the glow behind the ticket while the day's tickets wait.
    required property Item sign

    width: 700
    height: 620
    name: "plus:ticket"
    handler: "OnGiftConsumptionClicked"

    View {
        type: "PlusTicketConsumptionView"
        property Item menuSign: widget.sign
    }

    CardSkin { tone: "lit" }
    Heading { x: 40; y: 30; width: parent.width - 2 * x; size: Theme.headingSize; words: PlusTexts.dailyTickets }

    Item {
        id: ready
        anchors.fill: parent

        Halo { id: menuSign1; anchors.centerIn: ticket; width: 380; visible: false }
        Picture { id: ticket; anchors.horizontalCenter: parent.horizontalCenter; y: 150; width: 220; height: 220; sprite: "ui/ticket" }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 440; width: 560; size: Theme.headingSize; bold: true; words: PlusTexts.take; color: Theme.brass }
    }
    Item {
        id: waiting
        anchors.fill: parent
        visible: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 160; icon: "clock"; size: 150; color: Theme.muted }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 350; width: 600; words: PlusTexts.nextTickets; color: Theme.muted }
        Label { id: timerText; anchors.horizontalCenter: parent.horizontalCenter; y: 430; width: 600; size: 80; bold: true }
    }
    Label {
        id: amountText
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 200 }
        y: 170
        width: 240
        size: 96
        bold: true
        color: Theme.good
        opacity: 0
    }

    ClipPlayer {
        id: animator

        Clip {
            name: "ShowTicket"
            PropertyAction { target: waiting; property: "visible"; value: false }
            PropertyAction { target: ready; property: "visible"; value: true }
            NumberAnimation { target: ticket; property: "scale"; from: 0.6; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
        Clip {
            name: "ShowTimer"
            PropertyAction { target: ready; property: "visible"; value: false }
            PropertyAction { target: waiting; property: "visible"; value: true }
            NumberAnimation { target: waiting; property: "opacity"; from: 0; to: 1; duration: 300 }
        }
    }
}
