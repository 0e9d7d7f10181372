import QtQuick
import Dicehaven

// The player's own flag. It follows the country by itself.
Flag {
    View { type: "MyFlagView" }
}
