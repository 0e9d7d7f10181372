pragma Singleton
import QtQuick

QtObject {
    readonly property var leagues: [
        { en: "Bronze", fa: "برنز", ar: "البرونزي", es: "Bronce", tr: "Bronz", ru: "Бронза" },
        { en: "Silver", fa: "نقره", ar: "الفضي", es: "Plata", tr: "Gümüş", ru: "Серебро" },
        { en: "Gold", fa: "طلا", ar: "الذهبي", es: "Oro", tr: "Altın", ru: "Золото" },
        { en: "Diamond", fa: "الماس", ar: "الماسي", es: "Diamante", tr: "Elmas", ru: "Алмаз" },
        { en: "Master", fa: "استاد", ar: "الأستاذ", es: "Maestro", tr: "Usta", ru: "Мастер" },
        { en: "All-Stars", fa: "ستارگان", ar: "النجوم", es: "Estrellas", tr: "Yıldızlar", ru: "Звёзды" }
    ]
    readonly property var rating: ({
        en: "Rating", fa: "امتیاز لیگ", ar: "التصنيف", es: "Puntuación", tr: "Derece", ru: "Рейтинг"
    })
    readonly property var online: ({
        en: "Online", fa: "آنلاین", ar: "عبر الإنترنت", es: "En línea", tr: "Çevrimiçi", ru: "Онлайн"
    })
    readonly property var offline: ({
        en: "Offline", fa: "آفلاین", ar: "دون إنترنت", es: "Sin conexión", tr: "Çevrimdışı", ru: "Офлайн"
    })
    readonly property var played: ({
        en: "Played", fa: "بازی‌ها", ar: "المباريات", es: "Jugadas", tr: "Oynanan", ru: "Сыграно"
    })
    readonly property var won: ({
        en: "Won", fa: "بردها", ar: "الانتصارات", es: "Ganadas", tr: "Kazanılan", ru: "Побед"
    })
    readonly property var gammonsWon: ({
        en: "Gammons won", fa: "برد با مارس", ar: "فوز بمارس",
        es: "Gammons ganados", tr: "Mars galibiyeti", ru: "Побед марсом"
    })
    readonly property var backgammonsWon: ({
        en: "Backgammons won", fa: "برد با سگ مارس", ar: "فوز بمارس مضاعف",
        es: "Backgammons ganados", tr: "Katmerli mars galibiyeti", ru: "Побед коксом"
    })
    readonly property var gammonsLost: ({
        en: "Gammons lost", fa: "باخت با مارس", ar: "خسارة بمارس",
        es: "Gammons perdidos", tr: "Mars yenilgisi", ru: "Поражений марсом"
    })
    readonly property var backgammonsLost: ({
        en: "Backgammons lost", fa: "باخت با سگ مارس", ar: "خسارة بمارس مضاعف",
        es: "Backgammons perdidos", tr: "Katmerli mars yenilgisi", ru: "Поражений коксом"
    })
}
