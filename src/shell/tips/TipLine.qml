import QtQuick
import Dicehaven

// A tip for whoever waits here, changed every half minute. Empty until the title data has brought the tips.
Paragraph {
    id: tip

    size: Theme.captionSize
    color: Theme.cream

    View {
        type: "TipView"
        property list<Item> tipTexts: [tip]
        property int loopTime: 30
    }
}
