pragma Singleton
import QtQuick

QtObject {
    readonly property var weeklyPoints: ({
        en: "Weekly points", fa: "امتیاز هفتگی", ar: "نقاط الأسبوع", es: "Puntos semanales", tr: "Haftalık puan",
        ru: "Очки недели"
    })
}
