import QtQuick
import Dicehaven
import Dicehaven.Texts

// The bartender's welcome of a new player, and the news for a player who comes back to a new version.
Item {
    anchors.fill: parent
    opacity: visible ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 300 } }

    View {
        type: "FirstTimeView"
        property list<Item> steps: [step0, step1, step2, step3, step4, step5, step6]
        property Item bt0: step0.bartender
        property Item bt5: step5.bartender
        property Item bt6: step6.bartender
    }

    FirstTimeSpeech {
        id: step0
        step: 0
        headline: FirstTimeTexts.welcome
        words: FirstTimeTexts.greeting

        LanguageChoice { parent: step0.extra; columns: 3; buttonWidth: 326 }
    }
    FirstTimeQuestion {
        id: step1
        step: 1
        title: SettingsTexts.biggerDie
        words: FirstTimeTexts.biggerDieQuestion

        Picture { x: 470; y: 250; width: 240; height: 240; rotation: -10; sprite: "dice/ivory_6" }
        Picture { x: 760; y: 320; width: 160; height: 160; rotation: 12; sprite: "dice/ivory_2" }
    }
    FirstTimeQuestion {
        id: step2
        step: 2
        title: SettingsTexts.textChat
        words: FirstTimeTexts.textChatQuestion

        AvatarFrame { x: 340; y: 280; sprite: "avatars/shirin" }
        Icon { x: 600; y: 250; size: 200; icon: "chat" }
        AvatarFrame { x: 860; y: 280; sprite: "avatars/kaveh" }
    }
    FirstTimeStep {
        id: step3
        step: 3
        title: FirstTimeTexts.colorQuestion

        FirstTimeOption {
            name: "intro3:white"; words: FirstTimeTexts.white; handler: step3.stepHandler; argument: true
            Picture { x: 110; y: 80; width: 320; height: 320; sprite: "board/checker_white" }
        }
        FirstTimeOption {
            second: true; name: "intro3:black"; words: FirstTimeTexts.black; handler: step3.stepHandler; argument: false
            Picture { x: 110; y: 80; width: 320; height: 320; sprite: "board/checker_black" }
        }
    }
    FirstTimeStep {
        id: step4
        step: 4
        title: FirstTimeTexts.portraitQuestion

        FirstTimeOption {
            name: "intro4:man"; words: FirstTimeTexts.man; handler: step4.stepHandler; argument: true
            AvatarFrame { x: 100; y: 70; width: 340; sprite: "avatars/kaveh" }
        }
        FirstTimeOption {
            second: true; name: "intro4:woman"; words: FirstTimeTexts.woman; handler: step4.stepHandler; argument: false
            AvatarFrame { x: 100; y: 70; width: 340; sprite: "avatars/shirin" }
        }
    }
    FirstTimeSpeech { id: step5; step: 5; headline: FirstTimeTexts.tablesTitle; words: FirstTimeTexts.tables }
    FirstTimeSpeech {
        id: step6
        step: 6
        headline: FirstTimeTexts.readyTitle
        words: FirstTimeTexts.ready
        buttonWords: FirstTimeTexts.play
    }

    MessageDialog { id: patchNotesPopup; name: "patchNotes"; title: FirstTimeTexts.patchNotesTitle; words: FirstTimeTexts.patchNotes }
}
