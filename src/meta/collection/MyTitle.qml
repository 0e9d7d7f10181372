import QtQuick
import Dicehaven
import Dicehaven.Texts

// The player's own title, in the colour of its quality. It follows the choice by itself.
Caption {
    property int quality: 0
    property bool golden: false

    color: golden || quality === 0 ? Theme.brass : ItemStyle.qualityColors[quality]
    bold: golden

    View { type: "MyTitleView" }
}
