import QtQuick
import Dicehaven

// Plain text. Set `content`, not `text`: shaped Persian and Arabic pass through the display adapter on their way.
Text {
    property string content
    property bool rightToLeft: false
    // Shrinks the text, down to minimumPixelSize, to fit the element's width and height.
    property bool autoSize: false

    text: Stage.forDisplay(content, rightToLeft)
    textFormat: Text.PlainText
    fontSizeMode: autoSize ? Text.Fit : Text.FixedSize
    minimumPixelSize: 32
    font.pixelSize: 44
}
