import QtQuick
import Dicehaven

// One of the operator's notices, under a picture that says what kind it is.
MessageDialog {
    id: notice

    property alias icon: mark.icon

    height: 880
    message.anchors.topMargin: 170

    Icon { id: mark; anchors.horizontalCenter: parent.horizontalCenter; y: notice.body.y + 20; size: 150 }
}
