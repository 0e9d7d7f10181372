import QtQuick
import Dicehaven

// A small button in a top corner of a table card.
IconButton { y: 8; width: 136 }
