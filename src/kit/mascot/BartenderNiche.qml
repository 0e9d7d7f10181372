import QtQuick
import Dicehaven

// The tiled arch in which the bartender appears. While he is away it shows his samovar.
Picture {
    readonly property alias bartender: bartender

    width: 760
    height: 900
    sprite: "backgrounds/niche"

    Bartender { id: bartender; scale: 0.86; transformOrigin: Item.Bottom; y: -14 }
    Picture { y: 780; width: 760; height: 120; sprite: "mascot/counter" }
}
