import QtQuick
import Dicehaven

// What every feature leans on. It comes first in its scene, so the systems exist before any other view is created.
Item {
    readonly property alias controller: controller

    GameControllerObject { id: controller }
    View { type: "PlayfabTimeService" }
    View {
        type: "PlatformLifeCycleService"
        property real timeOutTime: 10
        property real intervalPingTime: 5
        property QtObject reach: ServerReach
    }
    View { type: "AnalyticsSender" }
    View { type: "MetaGameStateService" }
    View { type: "WhatIsPlayerDoingView" }
    View {
        type: "LanguageView"
        property QtObject language: Language
        // Switched once the player's country is known.
        property list<Item> shownInIran
        property list<Item> shownElsewhere
    }
    View { type: "PanelflowService" }
    View { type: "InputService" }
}
