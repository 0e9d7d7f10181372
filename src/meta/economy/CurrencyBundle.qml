import QtQuick
import Dicehaven

// A handful of one currency: it bursts into a ring, is carried to its counter, and drops in piece by piece.
Item {
    id: bundle

    // A CurrencyType.
    required property int currency
    required property string sprite
    property int count: 10
    readonly property real moveTime: 0.9
    // Each goes from 0 to 1 in its turn.
    property real burst: 0
    property real gathered: 0
    property real dropped: 0

    View { type: "CreditCoinBrannocAnimationMonoHandler" }

    Repeater {
        model: bundle.count

        Picture {
            required property int index
            readonly property real angle: index * 2.4
            readonly property real remaining: 1 - Math.max(0, Math.min(1, bundle.dropped * 2 - index / bundle.count))
            readonly property real reach: (70 + 150 * index / bundle.count) * bundle.burst * (1 - 0.6 * bundle.gathered) * remaining

            x: Math.cos(angle) * reach - width / 2
            y: Math.sin(angle) * reach - height / 2
            width: 130
            height: 130
            sprite: bundle.sprite
            rotation: (index % 3 - 1) * 24 * remaining
            scale: bundle.burst * (1 - 0.35 * bundle.gathered)
            visible: bundle.burst > 0 && remaining > 0
        }
    }

    ClipPlayer {
        id: animator

        Clip {
            name: "Fly"
            PropertyAction { target: bundle; properties: "gathered,dropped"; value: 0 }
            ClipEvent { handler: "OnAnimationStartEvent" }
            NumberAnimation { target: bundle; property: "burst"; from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
            PauseAnimation { duration: 500 }
            ClipEvent { handler: "OnAnimationMiddleEvent" }
            ClipEvent { handler: "MoveThisToDestination" }
            NumberAnimation { target: bundle; property: "gathered"; from: 0; to: 1; duration: bundle.moveTime * 1000 }
            ClipEvent { handler: "OnAnimationFinishEvent" }
            NumberAnimation { target: bundle; property: "dropped"; from: 0; to: 1; duration: 650 }
        }
    }
}
