import QtQuick
import Dicehaven

// A count on a card, in the cards' own brass figures of the language's digits. Words that are not a count, such as a
// completed item's, show as a label.
Item {
    id: figure

    property var words: ""
    property real size: 64
    readonly property bool isCount: typeof words === "string" && /^[0-9+\/%]+$/.test(words)

    implicitWidth: isCount ? row.width : label.implicitWidth
    implicitHeight: size

    Row {
        id: row
        anchors.centerIn: parent
        visible: figure.isCount
        spacing: -figure.size * 0.08
        // Figures read from the left in every language.
        LayoutMirroring.enabled: false

        Repeater {
            model: figure.isCount ? figure.words.split("") : []

            Item {
                id: glyph

                required property string modelData
                readonly property int digit: "0123456789".indexOf(modelData)
                readonly property bool isDigit: digit >= 0

                width: isDigit ? figure.size * 0.67 : mark.contentWidth
                height: figure.size

                Picture { anchors.fill: parent; visible: glyph.isDigit; sprite: glyph.isDigit ? Language.digitSprite("lootbox", glyph.digit) : "" }
                Label {
                    id: mark
                    anchors.centerIn: parent
                    width: figure.size
                    visible: !glyph.isDigit
                    words: glyph.isDigit ? "" : glyph.modelData
                    size: Math.max(Theme.smallestSize, figure.size * 0.7)
                    bold: true
                    color: Theme.brass
                    style: Text.Outline
                    styleColor: "#3A2410"
                }
            }
        }
    }
    Label {
        id: label
        anchors.fill: parent
        visible: !figure.isCount
        words: figure.isCount ? "" : figure.words
        size: Math.max(Theme.smallestSize, figure.size * 0.62)
        bold: true
        color: Theme.brass
        style: Text.Outline
        styleColor: "#3A2410"
    }
}
