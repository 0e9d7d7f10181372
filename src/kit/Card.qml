import QtQuick
import Dicehaven

// A rounded surface, at least 72 on each side.
Item {
    property alias tone: skin.tone

    CardSkin { id: skin }
}
