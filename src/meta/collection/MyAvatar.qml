import QtQuick
import Dicehaven

// The player's own avatar, wherever it is shown. It follows the choice by itself.
AvatarFrame {
    property bool golden: false

    View { type: "MyAvatarView" }
    GoldenRing { visible: parent.golden }
}
