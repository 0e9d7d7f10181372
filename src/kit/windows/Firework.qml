import QtQuick
import Dicehaven

// A burst of sparks that rise and fall, for good news.
Particles {
    sprites: ["ui/spark"]
    colors: [Theme.brass, Theme.cream, Theme.good]
    count: 42
    size: 96
    life: 1.3
    distance: 400
    fall: 140
}
