import QtQuick
import Dicehaven

// One of a table card's stakes, sized for a card at the side, which is drawn smaller.
Stat { caption.size: 40; value.size: 62 }
