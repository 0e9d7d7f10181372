import QtQuick
import Dicehaven

// A moment in a clip at which a view's handler is called.
ScriptAction {
    id: action

    required property string handler
    property var argument
    readonly property Handler _call: Handler { name: action.handler; argument: action.argument }

    script: _call.send()
}
