pragma Singleton
import QtQuick

// The player's language, as the scenes know it.
QtObject {
    // "en", "fa", "ar", "es", "tr" or "ru".
    property string current: "en"
    readonly property bool rightToLeft: current === "fa" || current === "ar"

    // Where an item `width` wide stands `inset` in from the side where a line begins, in a container `outer` wide.
    function fromStart(inset, width, outer) { return rightToLeft ? outer - width - inset : inset }
}
