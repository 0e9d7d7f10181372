import QtQuick
import Dicehaven

// One coin or ticket. Each time it is shown it pops up, flies to its counter and hides again.
Picture {
    // A CurrencyType.
    required property int currency

    width: 130
    height: 130
    visible: false

    View { type: "CreditCoin" }
}
