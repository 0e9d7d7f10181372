import QtQuick
import Dicehaven
import Dicehaven.Texts

// Where a gift code is typed, and the button that redeems it: "setting:giftCode" and "setting:redeemCode".
Item {
    id: row

    width: parent.width
    height: 110

    // The code last sent. While the field still holds it, as it does after a refusal, the next key replaces it whole,
    // wherever the caret was put.
    property string sent: ""
    function send() {
        row.sent = field.text
        redeem.send(field.text)
    }

    Handler { id: redeem; name: "OnConsumeGiftCodeClicked" }
    View { type: "GiftCodeFieldView"; property Item field: field }

    TextField {
        id: field
        x: Language.fromStart(0, width, row.width)
        width: row.width - button.width - 20
        height: row.height
        name: "setting:giftCode"
        hint: PlusTexts.codeHint
        maximumLength: 40
        Keys.onPressed: (event) => {
            if (row.sent !== "" && field.text === row.sent) field.selectAll()
            event.accepted = false
        }
        onTextEdited: row.sent = ""
        onAccepted: row.send()
    }
    RoundButton {
        id: button
        x: Language.fromStart(row.width - width, width, row.width)
        width: row.height
        name: "setting:redeemCode"
        icon: "gift"
        tone: "brass"
        onTapped: row.send()
    }
}
