import QtQuick
import Dicehaven

// The numbers behind levels and leagues.
Item {
    View {
        type: "ExperienceService"
        // The experience each level holds, from level 0. Higher levels use the last.
        property var levelsCap: [40, 60, 80, 100, 130, 160, 200, 240, 280, 330, 380, 440, 500, 570, 640, 720, 800, 900, 1000]
    }
}
