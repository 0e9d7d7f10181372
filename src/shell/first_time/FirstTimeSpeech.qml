import QtQuick
import Dicehaven
import Dicehaven.Texts

// A step in which the bartender speaks. Its button is "intro<step>:next".
FirstTimeStep {
    id: dialog

    property alias headline: headline.words
    property alias words: speech.words
    property alias buttonWords: next.words
    // Room between the speech and the button.
    readonly property alias extra: extra
    readonly property alias bartender: niche.bartender

    width: 2020
    height: 1060

    // He stands where a line begins, and his words follow him.
    BartenderNiche { id: niche; x: Language.fromStart(90, width, dialog.width); y: 80 }
    Column {
        x: Language.fromStart(900, width, dialog.width)
        anchors.verticalCenter: parent.verticalCenter
        width: 1020
        spacing: 36

        Heading { id: headline; width: parent.width; size: Theme.titleSize }
        Divider { anchors.horizontalCenter: parent.horizontalCenter }
        Paragraph { id: speech; width: parent.width; bottomPadding: 16; size: 48 }
        Item { id: extra; width: parent.width; height: childrenRect.height + 12 }
        ActionButton {
            id: next
            anchors.horizontalCenter: parent.horizontalCenter
            width: 600
            name: dialog.name + ":next"
            words: CommonTexts.next
            handler: dialog.stepHandler
        }
    }
}
