import QtQuick
import Dicehaven
import Dicehaven.Texts

// Where a gift code is typed, and the button that redeems it: "setting:giftCode" and "setting:redeemCode".
Item {
    id: row

    width: parent.width
    height: 110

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
        onAccepted: redeem.send(text)
    }
    RoundButton {
        id: button
        x: Language.fromStart(row.width - width, width, row.width)
        width: row.height
        name: "setting:redeemCode"
        icon: "gift"
        tone: "brass"
        onTapped: redeem.send(field.text)
    }
}
