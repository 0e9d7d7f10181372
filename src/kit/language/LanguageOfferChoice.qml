import QtQuick
import Dicehaven
import Dicehaven.Texts

// One language that the offer puts forward: its question in that language, the same in the player's, and the button
// that takes it. Shown only while its country's offer is made.
Item {
    id: choice

    // In the offered language, the same in every one.
    property string question
    property string acceptWords
    // In the player's language.
    property var explanation
    property string handler
    property string name
    signal accepted()

    anchors.fill: parent
    visible: false

    Column {
        width: parent.width
        spacing: Theme.gap

        Paragraph { width: parent.width; words: choice.question; size: 52 }
        Paragraph { width: parent.width; words: choice.explanation; size: Theme.captionSize; color: Theme.muted }
    }
    DialogButtons {
        anchors.bottomMargin: 0
        ActionButton { name: choice.name + ":later"; tone: "night"; words: LanguageOfferTexts.later; onTapped: choice.accepted() }
        ActionButton {
            name: choice.name + ":accept"; width: 560; words: choice.acceptWords; handler: choice.handler
            onTapped: choice.accepted()
        }
    }
}
