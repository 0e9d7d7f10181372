pragma Singleton
import QtQuick

// The player's language, as the scenes know it.
QtObject {
    // "en", "fa", "ar", "es", "tr" or "ru".
    property string current: "en"
    readonly property bool rightToLeft: current === "fa" || current === "ar"

    // Where an item `width` wide stands `inset` in from the side where a line begins, in a container `outer` wide.
    function fromStart(inset, width, outer) { return rightToLeft ? outer - width - inset : inset }
    // The drawing of a digit from 0 to 9 in the figures the language reads, of a folder's set: "lootbox/digit_3", or
    // "lootbox/digit_fa_3" in Persian's own and "lootbox/digit_ar_3" in Arabic-Indic ones.
    function digitSprite(folder, digit) { return folder + "/digit_" + (rightToLeft ? current + "_" : "") + digit }
}
