import QtQuick
import Dicehaven
import Dicehaven.Texts

// A word about a gift, from the bartender where the line begins. Its buttons are "<name>:accept" and, when `decline`
// has words, "<name>:decline"; each closes it.
Dialog {
    id: dialog

    property alias words: message.words
    // The other player's name, over the words, when the view gives one.
    property alias person: person
    property alias accept: accept
    property alias decline: decline
    property alias waiting: spinner.visible
    readonly property alias bartender: niche.bartender

    width: 1760
    height: 900
    hideOn: ["Start_Game"]

    BartenderNiche {
        id: niche
        x: Language.fromStart(80, width * scale, dialog.width)
        y: 170
        scale: 0.62
        transformOrigin: Item.TopLeft
    }
    Column {
        id: column
        x: Language.fromStart(660, width, dialog.width)
        y: 220
        width: 1000
        spacing: 28

        NameLabel { id: person; width: parent.width; size: Theme.headingSize; color: Theme.brass; visible: content !== "" }
        Paragraph { id: message; width: parent.width; size: 48 }
        Spinner { id: spinner; anchors.horizontalCenter: parent.horizontalCenter; visible: false }
    }
    Row {
        anchors { horizontalCenter: column.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
        spacing: 40
        layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        ActionButton { id: decline; name: dialog.name + ":decline"; tone: "night"; visible: !!words; onTapped: dialog.hide() }
        ActionButton { id: accept; name: dialog.name + ":accept"; words: CommonTexts.ok; onTapped: dialog.hide() }
    }
}
