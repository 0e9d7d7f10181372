pragma Singleton
import QtQuick

QtObject {
    readonly property var achievements: ({
        en: "Achievements", fa: "دستاوردها", ar: "الإنجازات", es: "Logros", tr: "Başarımlar", ru: "Достижения"
    })
    // By page, in the order of AchievementType.
    readonly property var pages: [
        { en: "Records", fa: "کارنامه", ar: "السجل", es: "Hitos", tr: "Kayıtlar", ru: "Рубежи" },
        { en: "Loyalty", fa: "وفاداری", ar: "الوفاء", es: "Constancia", tr: "Sadakat", ru: "Верность" },
        { en: "Versus", fa: "رقابت", ar: "المنافسة", es: "Duelos", tr: "Rekabet", ru: "Соперники" },
        { en: "Festivals", fa: "جشن‌ها", ar: "المهرجانات", es: "Festivales", tr: "Festivaller", ru: "Праздники" },
        { en: "Extras", fa: "گوناگون", ar: "متفرقات", es: "Varios", tr: "Çeşitli", ru: "Разное" },
        { en: "Feats", fa: "شاهکارها", ar: "البطولات", es: "Hazañas", tr: "Ustalıklar", ru: "Подвиги" }
    ]
    readonly property var claim: ({
        en: "Claim", fa: "دریافت", ar: "استلام", es: "Cobrar", tr: "Al", ru: "Забрать"
    })
    readonly property var claimed: ({
        en: "Claimed", fa: "دریافت شد", ar: "تم الاستلام", es: "Cobrado", tr: "Alındı", ru: "Получено"
    })
    readonly property var won: ({
        en: "Achievement won!", fa: "دستاورد تازه!", ar: "إنجاز جديد!", es: "¡Logro conseguido!", tr: "Başarım kazanıldı!",
        ru: "Достижение получено!"
    })
    readonly property var noneHere: ({
        en: "No achievements on this page yet", fa: "هنوز دستاوردی در این صفحه نیست",
        ar: "لا إنجازات في هذه الصفحة بعد", es: "Aún no hay logros en esta página", tr: "Bu sayfada henüz başarım yok",
        ru: "На этой странице пока нет достижений"
    })

    // The kind of reward of the pop-up.
    readonly property var credit: ({
        en: "Coins!", fa: "سکه!", ar: "عملات!", es: "¡Monedas!", tr: "Altın!", ru: "Монеты!"
    })
    readonly property var avatar: ({
        en: "Avatar!", fa: "آواتار!", ar: "صورة رمزية!", es: "¡Avatar!", tr: "Avatar!", ru: "Аватар!"
    })
    readonly property var checkerSet: ({
        en: "Checker Set!", fa: "مهره!", ar: "طقم أحجار!", es: "¡Fichas!", tr: "Pul takımı!", ru: "Набор шашек!"
    })
    readonly property var title: ({
        en: "Title!", fa: "لقب!", ar: "لقب!", es: "¡Título!", tr: "Unvan!", ru: "Титул!"
    })
    readonly property var lootbox: ({
        en: "LootBox!", fa: "جعبه!", ar: "صندوق!", es: "¡Caja!", tr: "Kutu!", ru: "Сундук!"
    })
}
