pragma Singleton
import QtQuick

// The player's language, as the scenes know it.
QtObject {
    // "en", "fa", "ar", "es", "tr" or "ru".
    property string current: "en"
    readonly property bool rightToLeft: current === "fa" || current === "ar"
}
