import QtQuick
import Dicehaven

// The name of a page, a card or a section.
Label {
    color: Theme.brass
    size: Theme.headingSize
    bold: true
    serif: true
}
