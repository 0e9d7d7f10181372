import QtQuick
import Dicehaven

// Small print.
Label {
    color: Theme.muted
    size: Theme.captionSize
}
