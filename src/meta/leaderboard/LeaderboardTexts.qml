pragma Singleton
import QtQuick

QtObject {
    readonly property var leaders: ({
        en: "Leaders", fa: "برترین‌ها", ar: "المتصدرون", es: "Líderes", tr: "Liderler", ru: "Лидеры"
    })
    readonly property var title: ({
        en: "Leaderboards", fa: "جدول رده‌بندی", ar: "لوحات المتصدرين",
        es: "Clasificaciones", tr: "Skor Tabloları", ru: "Таблицы лидеров"
    })
    readonly property var wins: ({
        en: "Wins", fa: "بردها", ar: "الانتصارات", es: "Victorias", tr: "Galibiyetler", ru: "Победы"
    })
    readonly property var gammons: ({
        en: "Gammons", fa: "مارس‌ها", ar: "مارس", es: "Gammons", tr: "Marslar", ru: "Марсы"
    })
    readonly property var backgammons: ({
        en: "Backgammons", fa: "سگ مارس‌ها", ar: "مارس مضاعف", es: "Backgammons", tr: "Katmerli marslar", ru: "Коксы"
    })
    readonly property var coins: ({
        en: "Coins", fa: "سکه‌ها", ar: "العملات", es: "Monedas", tr: "Altınlar", ru: "Монеты"
    })
    readonly property var yourPlace: ({
        en: "Your place", fa: "جایگاه شما", ar: "ترتيبك", es: "Tu puesto", tr: "Sıralaman", ru: "Ваше место"
    })
    readonly property var notPlaced: ({
        en: "You are not on this list yet", fa: "هنوز در این جدول نیستید", ar: "لست في هذه القائمة بعد",
        es: "Aún no estás en esta lista", tr: "Henüz bu listede değilsin", ru: "Вас пока нет в этом списке"
    })
    readonly property var nobodyYet: ({
        en: "Nobody has scored on this board yet", fa: "هنوز کسی در این جدول امتیازی نگرفته",
        ar: "لم يسجل أحد في هذه اللوحة بعد", es: "Nadie ha puntuado aún en esta tabla",
        tr: "Bu tabloda henüz kimse puan almadı", ru: "В этой таблице пока никого нет"
    })
}
