pragma Singleton
import QtQuick

// What every ExperienceBar shows at this moment; ExperienceView moves it.
QtObject {
    property int level: 0
    property real fill: 0
}
