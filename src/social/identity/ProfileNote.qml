import QtQuick
import Dicehaven

// A word about a line of the profile's details, over its lower edge; hidden until a view shows it.
Pill { y: 116; z: 1; height: 72; visible: false }
