import QtQuick
import Dicehaven

// Brings the player back after a pause. In a developer's run (--debug), `testMode` schedules only a test notification,
// 10 s later.
View { type: "NotificationService"; property bool testMode: false }
