import QtQuick
import Dicehaven

// A groove that fills from where the line begins: from the left, or from the right in Persian and Arabic.
Item {
    id: bar

    property real fill: 0
    property alias tone: filling.tone
    // Off for a scale that reads from the left in every language, such as a slider's.
    property bool followsLanguage: true

    width: 480
    height: 32

    CapsuleSkin { tone: "well" }
    Item {
        anchors.left: parent.left
        LayoutMirroring.enabled: bar.followsLanguage && Language.rightToLeft
        width: height + (bar.width - height) * Math.min(1, bar.fill)
        height: bar.height
        visible: bar.fill > 0

        CapsuleSkin { id: filling; tone: "turquoise" }
    }
}
