import QtQuick
import Dicehaven

// The look of the loading screen.
Item {
    readonly property alias background: background
    readonly property alias blackImage: blackImage
    readonly property alias bar: bar
    readonly property alias progressText: progressText
    readonly property alias noticeText: noticeText
    readonly property alias offlineButton: offlineButton

    anchors.fill: parent

    Blocker {}
    Backdrop { id: background; sprite: "backgrounds/loading_default" }
    // Dusk lifts from the scene as the bar fills, but never hides it altogether.
    Item {
        id: blackImage
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: "black"; opacity: 0.55 }
    }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 44; width: 1200; height: 300; sprite: "ui/logo" }
    // On a dusk of its own, which keeps it legible over the lit pool.
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: tip.verticalCenter }
        width: tip.contentWidth + 80
        height: tip.height + 16
        radius: height / 2
        color: Theme.scrim
        visible: tip.content !== ""
    }
    TipLine { id: tip; anchors.horizontalCenter: parent.horizontalCenter; y: 1140; width: 1800 }
    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1226
        width: 1400
        height: 164

        // The step is read first, the count after it.
        Label { id: noticeText; x: Language.rightToLeft ? 310 : 50; y: 22; width: 1040; leading: true }
        Label {
            id: progressText
            x: Language.rightToLeft ? 50 : 1100
            y: 22
            width: 250
            color: Theme.brass
            horizontalAlignment: Language.rightToLeft ? Text.AlignLeft : Text.AlignRight
        }
        ProgressBar { id: bar; x: 50; y: 98; width: 1300; height: 36; tone: "brass" }
    }
    // Made when it is offered, half a minute on: its bold words would otherwise cost the first frame a font of their
    // own.
    Item {
        id: offlineButton
        anchors.fill: parent
        visible: false

        // Of the button's own size: a loader of a size given stretches what it loads to it.
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1060
            active: offlineButton.visible
            sourceComponent: ActionButton {
                width: 900
                name: "continueOffline"
                handler: "OnContinueWithoutInternetClicked"
                icon: "wifi_off"
                words: ({
                    en: "Continue without internet", fa: "ادامه بدون اینترنت", ar: "المتابعة دون إنترنت",
                    es: "Seguir sin internet", tr: "İnternetsiz devam et", ru: "Продолжить без интернета"
                })
            }
        }
    }
}
