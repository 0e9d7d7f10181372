import QtQuick
import Dicehaven

// Sparks and stars for good news.
Item {
    // The great burst of good news, which stands beneath the pop-ups, so that it never covers what a dialog says.
    required property Item happy

    anchors.fill: parent

    View {
        type: "MyParticles"
        property Item happy: parent.happy
        property list<Item> winParticles: [first, second, third, fourth, fifth]
        property real winParticlesTimeBetween: 0.3
    }

    Particles { id: xpPop; sprites: ["ui/spark"]; colors: [Theme.good, Theme.cream]; count: 12; size: 56; distance: 130 }
    Firework { id: lvlUp; colors: [Theme.brass, Theme.cream]; count: 28; distance: 280 }

    Firework { id: first; x: 420; y: 420 }
    Firework { id: second; x: 2140; y: 380 }
    Firework { id: third; x: 760; y: 860 }
    Firework { id: fourth; x: 1840; y: 820 }
    Firework { id: fifth; x: 1280; y: 300 }
}
