import QtQuick
import Dicehaven

// A tab that chooses which of a panel's items the shop shows.
Tab {
    // The number of the choice in force.
    property int current

    width: 372
    selected: index === current
}
