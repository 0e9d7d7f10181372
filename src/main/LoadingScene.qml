import QtQuick
import Dicehaven

// What the game starts with. The main scene is loaded beneath it.
Item {
    View { type: "LogSuppressor" }

    LoadingArt {
        id: loadingScreen

        View {
            type: "DorrikSceneManager"
            property QtObject language: Language
            property string defaultBg: "backgrounds/loading_default"
            property string christmasBg: "backgrounds/loading_christmas"
            property string summerBg: "backgrounds/loading_summer"
            property string fallBg: "backgrounds/loading_fall"
            property string springBg: "backgrounds/loading_spring"
        }
    }
}
