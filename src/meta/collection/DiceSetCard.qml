import QtQuick
import Dicehaven

ItemCard {
    width: 628
    height: 510
    faceBottom: 216

    View { type: "DiceSetView" }
}
