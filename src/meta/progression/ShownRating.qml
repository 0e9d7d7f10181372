pragma Singleton
import QtQuick

// What every RatingBar shows at this moment; MMRView moves it.
QtObject {
    property int league: 0
    property string cup
    property string division
    property real fill: 0
    property real rating: 0
    // What the last match did to it.
    property int change: 0
}
