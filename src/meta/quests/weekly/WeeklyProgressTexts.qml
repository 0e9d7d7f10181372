pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Daily quests", fa: "مأموریت‌های روزانه", ar: "المهام اليومية", es: "Misiones diarias", tr: "Günlük görevler",
        ru: "Задания дня"
    })
    readonly property var claim: ({
        en: "Claim", fa: "دریافت", ar: "استلام", es: "Cobrar", tr: "Al", ru: "Забрать"
    })
    readonly property var claimed: ({
        en: "Claimed", fa: "دریافت شد", ar: "تم الاستلام", es: "Cobrado", tr: "Alındı", ru: "Получено"
    })
    readonly property var inProgress: ({
        en: "In progress", fa: "در جریان", ar: "قيد التقدم", es: "En curso", tr: "Sürüyor", ru: "В процессе"
    })
    readonly property var plus: ({
        en: "Plus", fa: "پلاس", ar: "بلس", es: "Plus", tr: "Plus", ru: "Plus"
    })
    readonly property var getPlus: ({
        en: "Get Plus", fa: "گرفتن پلاس", ar: "احصل على بلس", es: "Obtener Plus", tr: "Plus al", ru: "Получить Plus"
    })
    readonly property var waiting: ({
        en: "Today's quests come once you are online", fa: "مأموریت‌های امروز با اتصال به اینترنت می‌آیند",
        ar: "تصل مهام اليوم عند اتصالك بالإنترنت", es: "Las misiones de hoy llegan cuando te conectes",
        tr: "Bugünün görevleri çevrimiçi olunca gelir", ru: "Задания дня появятся, когда вы будете в сети"
    })
}
