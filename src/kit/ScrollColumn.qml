import QtQuick
import Dicehaven

// Rows that scroll up and down. Give each the width of its parent.
ScrollGrid {
    spacing: 16
}
