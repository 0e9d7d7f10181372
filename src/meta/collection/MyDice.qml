import QtQuick
import Dicehaven

// A die of the player's own set. It follows the choice by itself.
Picture {
    property bool golden: false

    width: 96
    height: width

    View { type: "MyDiceSetView" }
    GoldenRing { visible: parent.golden }
}
