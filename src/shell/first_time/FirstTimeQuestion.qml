import QtQuick
import Dicehaven
import Dicehaven.Texts

// A step that is answered with "intro<step>:yes" or "intro<step>:no", under the pictures put into it.
FirstTimeStep {
    id: dialog

    property alias words: question.words

    Picture { x: 340; y: 170; width: 720; height: 400; sprite: "ui/glow"; fit: Picture.Stretch; color: "#741FA6A0" }
    Paragraph { id: question; x: 140; y: 540; width: parent.width - 2 * x; height: 180; size: 48 }
    DialogButtons {
        ActionButton { name: dialog.name + ":no"; words: CommonTexts.no; tone: "night"; handler: dialog.stepHandler; argument: false }
        ActionButton { name: dialog.name + ":yes"; words: CommonTexts.yes; handler: dialog.stepHandler; argument: true }
    }
}
