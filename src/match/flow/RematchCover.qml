import QtQuick
import Dicehaven
import Dicehaven.Texts

// Hides the board while it is set up again.
Backdrop {
    opacity: 0
    visible: false

    View { type: "RematchCoverView" }

    Blocker {}
    Spinner { anchors.centerIn: parent; anchors.verticalCenterOffset: -80 }
    Heading { y: 780; width: parent.width; words: FlowTexts.settingUp }
}
