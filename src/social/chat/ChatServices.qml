import QtQuick
import Dicehaven

// Friend chat and presence.
Item {
    View { type: "PhotonChatService" }
}
