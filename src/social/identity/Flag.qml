import QtQuick
import Dicehaven

// A country's flag, which `FlagService` fills in.
Picture {
    // The country that was asked for last.
    property string code

    width: 96
    height: width * 0.75
    sprite: "badges/no_flag"
}
