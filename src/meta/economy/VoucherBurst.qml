import QtQuick
import Dicehaven
import Dicehaven.Texts

// Vouchers won: a handful bursts out over the middle of the screen and fades.
Item {
    id: burst

    // Written by its view: how many of the pictures come out, and the quality whose colour they take.
    property int amount: 0
    property int quality: 0
    property real spread: 0
    property real fade: 0
    readonly property alias player: animator

    anchors.centerIn: parent
    visible: spread > 0 && fade < 1

    Repeater {
        model: 5

        Picture {
            required property int index
            readonly property real angle: -Math.PI / 2 + (index - 2) * 0.6

            x: Math.cos(angle) * 300 * burst.spread - width / 2
            y: Math.sin(angle) * 300 * burst.spread - height / 2 + 160
            width: 170
            height: 170
            sprite: "ui/voucher"
            color: ItemStyle.qualityColors[burst.quality]
            rotation: (index - 2) * 12 * burst.spread
            scale: 0.4 + 0.6 * burst.spread
            opacity: 1 - burst.fade
            visible: index < burst.amount
        }
    }

    ClipPlayer {
        id: animator

        Clip {
            name: "ConsumeVouchers"
            PropertyAction { target: burst; properties: "spread,fade"; value: 0 }
            NumberAnimation { target: burst; property: "spread"; from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
            PauseAnimation { duration: 800 }
            NumberAnimation { target: burst; property: "fade"; from: 0; to: 1; duration: 500 }
        }
    }
}
