import QtQuick

// An item that takes up one of the places of MatchLayout.
Item {
    required property rect place

    x: place.x
    y: place.y
    width: place.width
    height: place.height
}
