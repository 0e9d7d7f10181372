import QtQuick
import Dicehaven

// Karim, who keeps the tea house, behind his counter. He is hidden until a view plays one of his clips. Scale him to
// the size a window needs.
Item {
    id: karim

    property string face: "smile"
    property bool hasGift: false
    // How far he has sunk behind the counter.
    property real sunk: 0
    property real headTilt: 0
    property real headDrop: 0

    function rest(mood) {
        face = mood
        hasGift = false
        opacity = 1
        sunk = headTilt = headDrop = 0
        near.shoulder = far.shoulder = 14
        near.elbow = far.elbow = -80
    }

    width: 760
    height: 900
    visible: false

    View { type: "Bartender"; property string firstName: "Karim" }

    Item {
        // The counter hides him as he rises.
        x: -200
        y: -100
        width: karim.width + 400
        height: 900
        clip: true

        Item {
            x: 200
            y: 100 + karim.sunk

            Picture { x: 120; y: 370; width: 520; height: 470; sprite: "mascot/body" }
            Picture {
                x: 180
                y: 10 + karim.headDrop
                width: 400
                height: 460
                sprite: "mascot/head_" + karim.face
                transformOrigin: Item.Bottom
                rotation: karim.headTilt
            }
            Picture { x: 240; y: 505; width: 280; height: 280; sprite: "mascot/gift"; visible: karim.hasGift }
            Item {
                id: offering
                visible: false

                Picture { id: offeringPicture; x: 220; y: 545; width: 320; height: 240 }
            }
            BartenderArm { id: near; x: 178; y: 484 }
            BartenderArm { id: far; x: 582; y: 484; transform: Scale { xScale: -1 } }
        }
    }
    Picture { y: 780; width: 760; height: 120; sprite: "mascot/counter" }
    Picture { x: 606; y: 624; width: 144; height: 160; sprite: "mascot/tea" }
    Poof { id: poof; x: 180; y: 300 }

    ClipPlayer {
        id: animator

        Clip {
            name: "Karim Bartender_move in panel"
            next: "Wave"
            ScriptAction { script: karim.rest("smile") }
            BartenderMove { target: karim; property: "sunk"; from: 800; to: 0; duration: 520; easing.type: Easing.OutBack; easing.overshoot: 0.8 }
        }
        Clip {
            name: "Karim Bartender_move in 2"
            next: "Wave"
            ScriptAction { script: { karim.rest("laugh"); poof.visible = true } }
            BartenderMove { target: karim; property: "headTilt"; from: -10; to: 0; duration: 520 }
        }
        Clip {
            name: "Wave"
            ClipEvent { handler: "PlayGreetingSound" }
            ParallelAnimation {
                BartenderMove { target: near; property: "shoulder"; to: 40 }
                BartenderBend { target: near; to: 135 }
                BartenderMove { target: karim; property: "headTilt"; to: 4 }
            }
            SequentialAnimation {
                loops: 3
                BartenderBend { target: near; to: 112; duration: 200 }
                BartenderBend { target: near; to: 142; duration: 200 }
            }
            PropertyAction { target: karim; property: "face"; value: "smile" }
        }
        Clip {
            name: "Karim Bartender_has a gift"
            ScriptAction { script: { karim.rest("laugh"); karim.hasGift = true } }
            ClipEvent { handler: "PlayGreetingSound" }
            BartenderMove { target: karim; property: "sunk"; from: 800; to: 0; duration: 520; easing.type: Easing.OutCubic }
            BartenderMove { target: karim; property: "headTilt"; to: -6 }
        }
        Clip {
            name: "Karim Bartender_business_enter"
            ScriptAction { script: karim.rest("smile") }
            ClipEvent { handler: "PlayBusinesStartSound" }
            BartenderMove { target: karim; property: "sunk"; from: 800; to: 0; duration: 520; easing.type: Easing.OutCubic }
            BartenderMove { target: karim; property: "headTilt"; to: 6 }
            PauseAnimation { duration: 900 }
            ClipEvent { handler: "PlayBusinesFinishSound" }
        }
        Clip {
            name: "Karim Bartender_win"
            ScriptAction { script: karim.rest("laugh") }
            ClipEvent { handler: "PlayCheerSound" }
            BartenderBend { targets: [near, far]; to: -150 }
            ClipEvent { handler: "PlayClapSound" }
            SequentialAnimation {
                loops: 5
                ParallelAnimation {
                    BartenderMove { targets: [near, far]; property: "shoulder"; to: 26; duration: 120 }
                    BartenderBend { targets: [near, far]; to: -172; duration: 120 }
                    BartenderMove { target: karim; property: "sunk"; to: 10; duration: 120 }
                }
                ParallelAnimation {
                    BartenderMove { targets: [near, far]; property: "shoulder"; to: 0; duration: 80 }
                    BartenderBend { targets: [near, far]; to: -128; duration: 80 }
                    BartenderMove { target: karim; property: "sunk"; to: 0; duration: 80 }
                }
            }
        }
        Clip {
            name: "Karim Bartender_sad"
            ScriptAction { script: karim.rest("sad") }
            ClipEvent { handler: "PlaySighSound" }
            ParallelAnimation {
                BartenderMove { target: karim; property: "sunk"; to: 24; duration: 700 }
                BartenderMove { target: karim; property: "headDrop"; to: 22; duration: 700 }
            }
            SequentialAnimation {
                loops: 2
                BartenderMove { target: karim; property: "headTilt"; to: 5; duration: 420 }
                BartenderMove { target: karim; property: "headTilt"; to: -5; duration: 420 }
            }
        }
        Clip {
            name: "Karim Bartender_exit"
            ClipEvent { handler: "PlayFarewellSound" }
            BartenderMove { target: karim; property: "sunk"; to: 800; duration: 420; easing.type: Easing.InBack }
            BartenderMove { target: karim; property: "opacity"; to: 0; duration: 160 }
            ClipEvent { handler: "SetActiveFalse" }
        }
    }
}
