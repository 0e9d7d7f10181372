import QtQuick
import Dicehaven

// The main scene under a strip that is placed late and switches the language when it is swept.
Item {
    MainScene { anchors.fill: parent }
    Button {
        width: 1000
        height: 200
        draggable: true

        View { type: "DorrikCustomPositioner"; property point goToPosition: Qt.point(1280, 1300); property int positionType: 2 }
        View { type: "DorrikUiSweeper"; property real percentThreshold: 0.2 }
        Handler { id: leftHandler; name: "OnSpanishLanguageClicked" }
        Handler { id: rightHandler; name: "OnTurkishLanguageClicked" }
    }
}
