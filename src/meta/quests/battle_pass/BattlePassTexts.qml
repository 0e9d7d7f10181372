pragma Singleton
import QtQuick

QtObject {
    readonly property var pass: ({
        en: "Festival", fa: "جشنواره", ar: "المهرجان", es: "Festival", tr: "Festival", ru: "Фестиваль"
    })
    readonly property var premium: ({
        en: "Premium", fa: "ویژه", ar: "مميز", es: "Premium", tr: "Ayrıcalıklı", ru: "Премиум"
    })
    readonly property var free: ({ en: "Free", fa: "رایگان", ar: "مجاني", es: "Gratis", tr: "Ücretsiz", ru: "Бесплатно" })
    readonly property var level: ({ en: "Level", fa: "سطح", ar: "المستوى", es: "Nivel", tr: "Seviye", ru: "Уровень" })
    readonly property var levelUp: ({
        en: "Next level", fa: "سطح بعد", ar: "المستوى التالي", es: "Subir nivel", tr: "Sonraki seviye", ru: "Поднять уровень"
    })
    readonly property var quests: ({
        en: "Quests", fa: "مأموریت‌ها", ar: "المهام", es: "Misiones", tr: "Görevler", ru: "Задания"
    })
    readonly property var endsOn: ({
        en: "Ends", fa: "پایان", ar: "ينتهي", es: "Termina", tr: "Bitiş", ru: "До"
    })
    readonly property var claim: ({ en: "Claim", fa: "بگیر", ar: "استلم", es: "Cobrar", tr: "Al", ru: "Забрать" })
    readonly property var completed: ({
        en: "Festival complete", fa: "جشنواره کامل شد", ar: "اكتمل المهرجان", es: "Festival completado",
        tr: "Festival tamamlandı", ru: "Фестиваль пройден"
    })
    readonly property var doNotShow: ({
        en: "Don't show this again", fa: "دیگر نشان نده", ar: "لا تعرض هذا مرة أخرى", es: "No volver a mostrar",
        tr: "Bunu bir daha gösterme", ru: "Больше не показывать"
    })
    readonly property var open: ({
        en: "Open the festival", fa: "جشنواره را باز کن", ar: "افتح المهرجان", es: "Abrir el festival",
        tr: "Festivali aç", ru: "Открыть фестиваль"
    })
    readonly property var christmasFestival: ({
        en: "Christmas Festival!", fa: "جشنوارهٔ کریسمس!", ar: "مهرجان عيد الميلاد!", es: "¡Festival de Navidad!",
        tr: "Noel Festivali!", ru: "Рождественский фестиваль!"
    })
    readonly property var fallFestival: ({
        en: "Fall Festival!", fa: "جشنوارهٔ پاییز!", ar: "مهرجان الخريف!", es: "¡Festival de otoño!",
        tr: "Sonbahar Festivali!", ru: "Осенний фестиваль!"
    })
    readonly property var springFestival: ({
        en: "Spring Festival!", fa: "جشنوارهٔ بهار!", ar: "مهرجان الربيع!", es: "¡Festival de primavera!",
        tr: "Bahar Festivali!", ru: "Весенний фестиваль!"
    })
    readonly property var summerFestival: ({
        en: "Summer Festival!", fa: "جشنوارهٔ تابستان!", ar: "مهرجان الصيف!", es: "¡Festival de verano!",
        tr: "Yaz Festivali!", ru: "Летний фестиваль!"
    })
    // The introductions: the season's title comes from the view, the words from here.
    readonly property var introChristmas: ({
        en: "Snow on the domes and a fire in the brazier: play through the Christmas festival, climb its 70 levels and win the woodsman, the frost checkers and the winter dice.",
        fa: "برف روی گنبدها و آتش در آتشدان: در جشنوارهٔ کریسمس بازی کن، از ۷۰ سطح آن بالا برو و هیزم‌شکن، مهره‌های یخی و تاس‌های زمستانی را ببر.",
        ar: "ثلج على القباب ونار في الموقد: العب في مهرجان عيد الميلاد، واصعد مستوياته السبعين، واربح الحطّاب وأحجار الصقيع ونرد الشتاء.",
        es: "Nieve en las cúpulas y fuego en el brasero: juega el festival de Navidad, sube sus 70 niveles y gana al leñador, las fichas de escarcha y los dados de invierno.",
        tr: "Kubbelerde kar, mangalda ateş: Noel festivalinde oyna, 70 seviyesini tırman; oduncuyu, ayaz pullarını ve kış zarlarını kazan.",
        ru: "Снег на куполах и огонь в жаровне: играйте в рождественском фестивале, пройдите 70 уровней и получите дровосека, морозные шашки и зимние кости."
    })
    readonly property var introFall: ({
        en: "Pomegranates are ripe and the leaves turn: play through the fall festival, climb its 70 levels and win the fox, the pomegranate checkers and the autumn dice.",
        fa: "انارها رسیده‌اند و برگ‌ها رنگ عوض می‌کنند: در جشنوارهٔ پاییز بازی کن، از ۷۰ سطح آن بالا برو و روباه، مهره‌های اناری و تاس‌های پاییزی را ببر.",
        ar: "نضج الرمان وتبدّلت الأوراق: العب في مهرجان الخريف، واصعد مستوياته السبعين، واربح الثعلب وأحجار الرمان ونرد الخريف.",
        es: "Las granadas están maduras y las hojas cambian: juega el festival de otoño, sube sus 70 niveles y gana al zorro, las fichas de granada y los dados de otoño.",
        tr: "Narlar olgunlaştı, yapraklar dönüyor: sonbahar festivalinde oyna, 70 seviyesini tırman; tilkiyi, nar pullarını ve sonbahar zarlarını kazan.",
        ru: "Гранаты созрели, листья желтеют: играйте в осеннем фестивале, пройдите 70 уровней и получите лису, гранатовые шашки и осенние кости."
    })
    readonly property var introSpring: ({
        en: "The almond trees are in blossom: play through the spring festival, climb its 70 levels and win the spring maiden, the almond blossom checkers and the blossom dice.",
        fa: "درخت‌های بادام شکوفه داده‌اند: در جشنوارهٔ بهار بازی کن، از ۷۰ سطح آن بالا برو و دختر بهار، مهره‌های شکوفهٔ بادام و تاس‌های شکوفه را ببر.",
        ar: "أزهرت أشجار اللوز: العب في مهرجان الربيع، واصعد مستوياته السبعين، واربح فتاة الربيع وأحجار زهر اللوز ونرد الزهر.",
        es: "Los almendros están en flor: juega el festival de primavera, sube sus 70 niveles y gana a la doncella de primavera, las fichas de flor de almendro y los dados de flor.",
        tr: "Bademler çiçek açtı: bahar festivalinde oyna, 70 seviyesini tırman; bahar kızını, badem çiçeği pullarını ve çiçek zarlarını kazan.",
        ru: "Цветёт миндаль: играйте в весеннем фестивале, пройдите 70 уровней и получите весеннюю деву, шашки миндального цвета и цветочные кости."
    })
    readonly property var introSummer: ({
        en: "Long evenings by the pool: play through the summer festival, climb its 70 levels and win the sailor, the sunflower checkers and the turquoise dice.",
        fa: "شب‌های بلند کنار حوض: در جشنوارهٔ تابستان بازی کن، از ۷۰ سطح آن بالا برو و ملوان، مهره‌های آفتابگردان و تاس‌های فیروزه را ببر.",
        ar: "أمسيات طويلة عند البركة: العب في مهرجان الصيف، واصعد مستوياته السبعين، واربح البحّار وأحجار دوّار الشمس والنرد الفيروزي.",
        es: "Largas tardes junto al estanque: juega el festival de verano, sube sus 70 niveles y gana al marinero, las fichas de girasol y los dados turquesa.",
        tr: "Havuz başında uzun akşamlar: yaz festivalinde oyna, 70 seviyesini tırman; denizciyi, ayçiçeği pullarını ve turkuaz zarları kazan.",
        ru: "Долгие вечера у бассейна: играйте в летнем фестивале, пройдите 70 уровней и получите моряка, шашки-подсолнухи и бирюзовые кости."
    })
}
