pragma Singleton
import QtQuick

// A tea house at night: the colours, sizes and timings that every screen shares. Sizes are on the 2560 × 1440 canvas.
QtObject {
    readonly property color night: "#101A24"
    readonly property color panel: "#1B2A38"
    readonly property color brass: "#E3B659"
    readonly property color cream: "#F6ECD6"
    readonly property color turquoise: "#1FA6A0"
    readonly property color madder: "#B5412F"
    readonly property color muted: "#9FB0BD"
    // Writing on brass or cream.
    readonly property color ink: "#33200A"
    // Turquoise and madder, light enough to be read on a panel.
    readonly property color good: "#5FE0D6"
    readonly property color bad: "#F58A73"
    readonly property color line: "#34485A"
    readonly property color scrim: "#C8060B11"

    readonly property string bodyFont: "Noto Sans"
    readonly property string displayFont: "Noto Serif"
    readonly property int titleSize: 76
    readonly property int headingSize: 58
    readonly property int bodySize: 44
    readonly property int captionSize: 36
    readonly property int smallestSize: 32

    readonly property int touchSize: 120
    readonly property int margin: 56
    readonly property int gap: 28
    readonly property int headerHeight: 200

    readonly property int pressDuration: 70
    readonly property int easeDuration: 160
    readonly property real pressedScale: 0.95
    readonly property real disabledOpacity: 0.45

    // The colour of writing on a surface of this tone.
    function inkOn(tone) { return tone === "brass" || tone === "cream" ? ink : cream }
}
