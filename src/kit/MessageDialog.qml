import QtQuick
import Dicehaven
import Dicehaven.Texts

// A Dialog that says or asks one thing. Its buttons are "<name>:accept" and, if it has words, "<name>:decline"; each
// closes it.
Dialog {
    id: dialog

    property alias words: message.words
    property alias message: message
    property alias accept: accept
    property alias decline: decline
    // Where the buttons begin, for what stands between the words and them.
    readonly property alias buttons: buttons

    height: 720

    Paragraph { id: message; anchors { fill: dialog.body; bottomMargin: 150 } size: 48 }
    DialogButtons {
        id: buttons
        ActionButton { id: decline; name: dialog.name + ":decline"; tone: "night"; visible: !!words; onTapped: dialog.hide() }
        ActionButton { id: accept; name: dialog.name + ":accept"; words: CommonTexts.ok; onTapped: dialog.hide() }
    }
}
