pragma Singleton
import QtQuick

QtObject {
    readonly property var nowruz: ({
        en: "Nowruz", fa: "نوروز", ar: "النوروز", es: "Nowruz", tr: "Nevruz", ru: "Навруз"
    })
    readonly property var valentine: ({
        en: "Valentine's Day", fa: "ولنتاین", ar: "عيد الحب", es: "San Valentín", tr: "Sevgililer Günü", ru: "День святого Валентина"
    })
    readonly property var chineseNewYear: ({
        en: "Chinese New Year", fa: "سال نو چینی", ar: "رأس السنة الصينية", es: "Año Nuevo chino", tr: "Çin Yeni Yılı",
        ru: "Китайский Новый год"
    })
    readonly property var winsToPrizes: ({
        en: "Every online win brings you closer to the next prize", fa: "هر برد آنلاین تو را به جایزهٔ بعدی نزدیک‌تر می‌کند",
        ar: "كل فوز عبر الإنترنت يقرّبك من الجائزة التالية", es: "Cada victoria en línea te acerca al siguiente premio",
        tr: "Her çevrimiçi galibiyet seni bir sonraki ödüle yaklaştırır", ru: "Каждая победа онлайн приближает следующий приз"
    })
    readonly property var wins: ({
        en: "Wins", fa: "برد", ar: "انتصارات", es: "Victorias", tr: "Galibiyet", ru: "Победы"
    })
    readonly property var skinExplanation: ({
        en: "A table skin of the festival, at ten wins", fa: "پوست میز جشن، با ده برد",
        ar: "مظهر طاولة المهرجان، عند عشرة انتصارات", es: "Un aspecto de mesa del festival, con diez victorias",
        tr: "On galibiyette festivalin masa görünümü", ru: "Облик стола праздника — за десять побед"
    })
    readonly property var plus: ({
        en: "Plus", fa: "پلاس", ar: "بلس", es: "Plus", tr: "Plus", ru: "Plus"
    })
}
