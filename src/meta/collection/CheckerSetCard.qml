import QtQuick
import Dicehaven

ItemCard {
    id: card

    width: 464

    View { type: "CheckerSetView" }
    ClipPlayer {
        id: refusal

        Clip {
            name: "Shake"
            SequentialAnimation {
                loops: 5
                NumberAnimation { target: card.sign; property: "rotation"; to: 10; duration: 100 }
                NumberAnimation { target: card.sign; property: "rotation"; to: -10; duration: 100 }
            }
            NumberAnimation { target: card.sign; property: "rotation"; to: 0; duration: 500; easing.type: Easing.OutElastic }
        }
    }
}
