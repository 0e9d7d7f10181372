import QtQuick
import Dicehaven

Item {
    View {
        type: "AudioService"
        property real effectsVolume: 0.8
        property real menuMusicVolume: 0.4
        property real christmasMusicVolume: 0.35
        property real shopMusicVolume: 0.35
        property real matchMusicVolume: 0.25
        property real matchAmbienceVolume: 0.2
        // The other seasons' music, and every season's ambience.
        property real seasonVolume: 0.3
        property real springMusicVolume: 0.23
    }
}
