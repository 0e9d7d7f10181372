pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Weekly record", fa: "کارنامهٔ هفتگی", ar: "حصيلة الأسبوع",
        es: "Resumen semanal", tr: "Haftalık özet", ru: "Итоги недели"
    })
    // The profile's button that opens the panel.
    readonly property var button: ({
        en: "Weekly", fa: "هفتگی", ar: "أسبوعي", es: "Semanal", tr: "Haftalık", ru: "Неделя"
    })
    readonly property var thisWeek: ({
        en: "This week", fa: "این هفته", ar: "هذا الأسبوع", es: "Esta semana", tr: "Bu hafta", ru: "Эта неделя"
    })
    readonly property var lastWeek: ({
        en: "Last week", fa: "هفتهٔ گذشته", ar: "الأسبوع الماضي",
        es: "Semana pasada", tr: "Geçen hafta", ru: "Прошлая неделя"
    })
    readonly property var games: ({
        en: "Games", fa: "بازی‌ها", ar: "المباريات", es: "Partidas", tr: "Oyunlar", ru: "Игры"
    })
    readonly property var winRate: ({
        en: "Win rate", fa: "درصد برد", ar: "نسبة الفوز", es: "Tasa de victorias", tr: "Galibiyet oranı", ru: "Доля побед"
    })
    readonly property var change: ({
        en: "Since last week", fa: "نسبت به هفتهٔ قبل", ar: "منذ الأسبوع الماضي",
        es: "Desde la anterior", tr: "Geçen haftaya göre", ru: "С прошлой недели"
    })
    readonly property var gammons: ({
        en: "Gammons", fa: "مارس‌ها", ar: "المارس", es: "Gammons", tr: "Marslar", ru: "Марсы"
    })
    readonly property var backgammons: ({
        en: "Backgammons", fa: "سگ مارس‌ها", ar: "المارس المضاعف", es: "Backgammons", tr: "Katmerli marslar", ru: "Коксы"
    })
    readonly property var coins: ({
        en: "Coins", fa: "سکه‌ها", ar: "العملات", es: "Monedas", tr: "Altınlar", ru: "Монеты"
    })
    readonly property var you: ({
        en: "You", fa: "شما", ar: "أنت", es: "Tú", tr: "Sen", ru: "Вы"
    })
    readonly property var rivals: ({
        en: "Rivals", fa: "حریفان", ar: "المنافسون", es: "Rivales", tr: "Rakipler", ru: "Соперники"
    })
    readonly property var pipsRolled: ({
        en: "Pips rolled", fa: "جمع تاس‌ها", ar: "مجموع النرد", es: "Puntos tirados", tr: "Zar toplamı", ru: "Сумма очков"
    })
    readonly property var perRoll: ({
        en: "Per roll", fa: "میانگین هر تاس", ar: "لكل رمية", es: "Por tirada", tr: "Atış başına", ru: "За бросок"
    })
    readonly property var lostPips: ({
        en: "Pips unplayed", fa: "تاس‌های بی‌حرکت", ar: "نقاط بلا حركة",
        es: "Puntos sin jugar", tr: "Oynanamayan", ru: "Не сыграно"
    })
    readonly property var hits: ({
        en: "Checkers hit", fa: "مهره‌های زده", ar: "أحجار مضروبة", es: "Fichas comidas", tr: "Kırılan pullar", ru: "Сбито шашек"
    })
    // Hits are counted only where the rival is a stranger online; everything else on the panel counts every table.
    readonly property var hitsOnline: ({
        en: "Hits: only online games against strangers",
        fa: "مهره‌های زده: فقط بازی آنلاین با غریبه‌ها",
        ar: "الضربات: مباريات الإنترنت مع الغرباء فقط",
        es: "Fichas comidas: solo en línea con desconocidos",
        tr: "Kırılanlar: yalnız yabancılarla çevrim içi",
        ru: "Сбитые: только онлайн с незнакомцами"
    })
    readonly property var doubles: ({
        en: "Doubles", fa: "جفت‌ها", ar: "الأزواج", es: "Dobles", tr: "Çiftler", ru: "Дубли"
    })
}
