import QtQuick
import Dicehaven

// Five stars to tap, "NAME:1" to "NAME:5", from where a line of the language begins.
Row {
    property string name
    readonly property list<Item> outlines: [one.outline, two.outline, three.outline, four.outline, five.outline]
    readonly property list<Item> filled: [one.filled, two.filled, three.filled, four.filled, five.filled]

    spacing: 24
    layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    RateStar { id: one; stars: 1; name: parent.name + ":1" }
    RateStar { id: two; stars: 2; name: parent.name + ":2" }
    RateStar { id: three; stars: 3; name: parent.name + ":3" }
    RateStar { id: four; stars: 4; name: parent.name + ":4" }
    RateStar { id: five; stars: 5; name: parent.name + ":5" }
}
