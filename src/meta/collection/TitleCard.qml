import QtQuick
import Dicehaven

ItemCard {
    id: card

    width: 628
    height: 272

    View { type: "TitleView" }
    ClipPlayer {
        id: refusal

        Clip {
            name: "Flash"
            ParallelAnimation {
                ColorAnimation { target: card.face ? card.face.label : null; property: "color"; to: "red"; duration: 1000; easing.type: Easing.OutQuad }
                NumberAnimation { target: card.sign; property: "scale"; to: 1.2; duration: 1000; easing.type: Easing.OutQuad }
            }
            ParallelAnimation {
                ColorAnimation { target: card.face ? card.face.label : null; property: "color"; to: Theme.cream; duration: 1000 }
                NumberAnimation { target: card.sign; property: "scale"; to: 1; duration: 1000 }
            }
        }
    }
}
