pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Today's quests", fa: "مأموریت‌های امروز", ar: "مهام اليوم", es: "Misiones de hoy", tr: "Bugünün görevleri",
        ru: "Задания дня"
    })
    readonly property var newQuests: ({
        en: "New quests", fa: "مأموریت‌های تازه", ar: "مهام جديدة", es: "Nuevas misiones", tr: "Yeni görevler",
        ru: "Новые задания"
    })
    readonly property var done: ({ en: "Done", fa: "انجام شد", ar: "تمّت", es: "Hecha", tr: "Tamam", ru: "Готово" })
    readonly property var none: ({
        en: "The day's quests come with the festival pass.",
        fa: "مأموریت‌های روز با گذرنامهٔ جشن می‌آیند.",
        ar: "تأتي مهام اليوم مع بطاقة المهرجان.",
        es: "Las misiones del día llegan con el pase del festival.",
        tr: "Günün görevleri festival kartıyla gelir.",
        ru: "Задания дня приходят вместе с праздничным пропуском."
    })
}
