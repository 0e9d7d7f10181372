import QtQuick
import Dicehaven

// A button that gives under the finger and dims when it is switched off. Its look is whatever is put into it.
Button {
    scale: down ? Theme.pressedScale : 1
    opacity: interactable ? 1 : Theme.disabledOpacity

    Behavior on scale { NumberAnimation { duration: Theme.pressDuration } }
}
