import QtQuick
import Dicehaven

// What every feature leans on. It comes first in its scene, so the systems exist before any other view is created.
Item {
    GameControllerObject {}
    View { type: "PlayfabTimeService" }
    View { type: "PlatformLifeCycleService"; property real timeOutTime: 10; property real intervalPingTime: 5 }
    View { type: "MetaGameStateService" }
    View { type: "WhatIsPlayerDoingView" }
    View { type: "LanguageView"; property QtObject language: Language }
    View { type: "PanelflowService" }
    View { type: "InputService" }
}
