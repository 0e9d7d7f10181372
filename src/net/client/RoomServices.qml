import QtQuick
import Dicehaven

// The client of the room and chat server.
Item {
    View {
        type: "DizozezaMirror"
        // Connects after the login, so that friends see the player and a search starts sooner.
        property bool connectToMasterOnStart: true
    }
    View { type: "MirrorCallbackService" }
    View { type: "DizozezaMirrorClientManager_CHAT" }
    View { type: "GameVariantView" }
}
