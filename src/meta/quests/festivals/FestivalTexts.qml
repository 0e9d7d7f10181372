pragma Singleton
import QtQuick

QtObject {
    readonly property var nowruz: ({
        en: "Nowruz", fa: "نوروز", ar: "النوروز", es: "Noruz", tr: "Nevruz", ru: "Навруз"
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
        tr: "Her çevrimiçi galibiyet seni bir sonraki ödüle yaklaştırır", ru: "Каждая победа онлайн приближает вас к следующему призу"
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
    readonly property var yalda: ({
        en: "Yalda Night", fa: "شب یلدا", ar: "ليلة يلدا", es: "Noche de Yalda", tr: "Yalda Gecesi", ru: "Ночь Ялда"
    })
    readonly property var nowruzGreeting: ({
        en: "Happy Nowruz! May your new year be as green as the sprouts.", fa: "نوروزت پیروز! سالی به سرسبزی سبزه داشته باشی.",
        ar: "نوروز سعيد! عسى أن يكون عامك أخضر كالبراعم.", es: "¡Feliz Nowruz! Que tu año nuevo sea tan verde como los brotes.",
        tr: "Nevruzun kutlu olsun! Yeni yılın filizler kadar yeşil olsun.", ru: "С Наврузом! Пусть новый год будет зелёным, как ростки."
    })
    readonly property var yaldaGreeting: ({
        en: "The longest night of the year: pomegranates, watermelon and a poem of Hafez.",
        fa: "بلندترین شب سال: انار، هندوانه و فال حافظ.", ar: "أطول ليلة في السنة: رمان وبطيخ وقصيدة لحافظ.",
        es: "La noche más larga del año: granadas, sandía y un poema de Hafez.",
        tr: "Yılın en uzun gecesi: nar, karpuz ve Hafız'dan bir şiir.", ru: "Самая длинная ночь в году: гранаты, арбуз и стихи Хафиза."
    })
    readonly property var drawPoem: ({
        en: "Draw a poem", fa: "فال بگیر", ar: "اسحب قصيدة", es: "Saca un poema", tr: "Bir şiir çek", ru: "Вытянуть стих"
    })
    readonly property var poem: ({
        en: "Your poem", fa: "فال تو", ar: "قصيدتك", es: "Tu poema", tr: "Şiirin", ru: "Ваш стих"
    })
    readonly property var summerGreeting: ({
        en: "Happy summer!", fa: "تابستانت خوش!", ar: "صيفًا سعيدًا!", es: "¡Feliz verano!", tr: "İyi yazlar!", ru: "Хорошего лета!"
    })
    readonly property var christmasGreeting: ({
        en: "Merry Christmas!", fa: "کریسمس مبارک!", ar: "عيد ميلاد مجيد!", es: "¡Feliz Navidad!", tr: "Mutlu Noeller!", ru: "Счастливого Рождества!"
    })
}
