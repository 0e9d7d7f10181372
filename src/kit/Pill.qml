import QtQuick
import Dicehaven

// A capsule that shows a short fact or a count, after a picture if it has one: the picture leads the line, on the right
// in Persian and Arabic.
Item {
    id: pill

    property alias sprite: mark.sprite
    property alias picture: mark
    property alias words: caption.words
    property alias label: caption
    property alias tone: skin.tone
    // What a screen adds to a pill lies inside it, with its picture and words. Not "content": the engine reads a text
    // by that name.
    default property alias inside: face.data

    width: 340
    height: 108

    // It places its picture and words by the language itself, which a mirrored layout around it would undo. The pill
    // itself stands where its anchors put it, mirrored with its neighbours.
    Item {
        id: face
        anchors.fill: parent
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        CapsuleSkin { id: skin }
        Picture { id: mark; x: Language.fromStart(y, width, pill.width); y: pill.height * 0.12; width: pill.height - 2 * y; height: width }
        Label {
            id: caption

            readonly property real leadMargin: pill.height * (pill.sprite ? 0.95 : 0.3)

            anchors {
                fill: parent
                leftMargin: Language.rightToLeft ? pill.height * 0.3 : leadMargin
                rightMargin: Language.rightToLeft ? leadMargin : pill.height * 0.3
            }
            size: Math.max(Theme.smallestSize, pill.height * 0.44)
            bold: true
            color: Theme.inkOn(pill.tone)
        }
    }
}
