import QtQuick

// One named animation state of a ClipPlayer: its children play in turn.
SequentialAnimation {
    required property string name
    property string trigger: name
    // The clip that follows when this one ends.
    property string next
}
