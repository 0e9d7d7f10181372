import QtQuick
import Dicehaven

// A field of the profile's details that is committed by Enter or by the button beside it.
Item {
    id: entry

    property string name
    property string handler
    property bool isSaved: false
    readonly property alias field: field

    anchors.fill: parent

    Handler { id: commit; name: entry.handler }
    TextField { id: field; name: entry.name; width: 936; onAccepted: commit.send() }
    RoundButton {
        anchors.right: parent.right
        name: entry.name + ":save"
        icon: "check"
        tone: entry.isSaved ? "turquoise" : "night"
        handler: entry.handler
    }
}
