pragma Singleton
import QtQuick

// What the game knows of the way to the server, as the life cycle's watch finds it (life_cycle.cpp).
QtObject {
    // True once a knock has gone unanswered for its whole time, until one is answered again. Before the first answer
    // nothing is known, and this stays false.
    property bool absent: false
}
