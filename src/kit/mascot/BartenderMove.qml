import QtQuick

// The pace at which Karim moves, unless a clip says otherwise.
NumberAnimation { duration: 260; easing.type: Easing.InOutSine }
