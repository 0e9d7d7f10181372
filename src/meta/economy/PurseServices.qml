import QtQuick
import Dicehaven

Item {
    required property Panel notEnoughTicketPopup

    View { type: "CreditView" }
    View { type: "TicketView" }
}
