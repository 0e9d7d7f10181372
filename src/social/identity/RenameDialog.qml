import QtQuick
import Dicehaven
import Dicehaven.Texts

// Asks for a name. Its field is "<name>:name" and its button "<name>:save".
Dialog {
    id: dialog

    property alias words: warningText.words
    readonly property alias warningText: warningText
    readonly property alias nameInputField: field

    height: 820
    onShowStarted: field.forceActiveFocus()

    Handler { id: commit; name: "OnNameEndValueChanged" }

    Paragraph { id: warningText; anchors { left: dialog.body.left; right: dialog.body.right; top: dialog.body.top } height: 200 }
    TextField {
        id: field
        anchors.horizontalCenter: parent.horizontalCenter
        y: 440
        width: 960
        name: dialog.name + ":name"
        hint: ProfileTexts.nameHint
        horizontalAlignment: TextInput.AlignHCenter
        onAccepted: commit.send()
    }
    DialogButtons {
        ActionButton { name: dialog.name + ":save"; words: ProfileTexts.save; onTapped: commit.send() }
    }
}
