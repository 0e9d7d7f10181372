import QtQuick
import Dicehaven

// Plain text. Set `content`, not `text`: shaped Persian and Arabic pass through the display adapter on their way.
Text {
    property string content
    property bool rightToLeft: false
    // Shrinks the text, down to minimumPixelSize, to fit the element's width and height.
    property bool autoSize: false

    // Given its words once the scene that makes it is whole: Qt completes an item before the parent whose anchors size
    // its box, so a text given them as it is made would be laid out first at the wrong width and then again at the
    // right one. A type that shows something else binds `text` in its own handler, which runs after this one.
    Component.onCompleted: text = Qt.binding(() => Stage.forDisplay(content, rightToLeft))
    textFormat: Text.PlainText
    fontSizeMode: autoSize ? Text.Fit : Text.FixedSize
    minimumPixelSize: 32
    font.pixelSize: 44
}
