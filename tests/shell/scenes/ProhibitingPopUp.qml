import QtQuick
import Dicehaven

Item {
    AppServices {}
    Panel {
        showOn: ["Open"]
        hideOn: ["Close"]

        View { type: "SwipProhibitor" }
    }
}
