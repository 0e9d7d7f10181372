pragma Singleton
import QtQuick

QtObject {
    readonly property var shop: ({ en: "Shop", fa: "فروشگاه", ar: "المتجر", es: "Tienda", tr: "Mağaza", ru: "Магазин" })

    // The first tab's name; the collection's tabs follow the shop's own.
    readonly property var currencies: ({ en: "Exchange", fa: "صرافی", ar: "الصرافة", es: "Cambio", tr: "Takas", ru: "Обмен" })

    readonly property var plusHeading: ({
        en: "Plus is not sold here", fa: "پلاس اینجا فروخته نمی‌شود", ar: "بلس لا يباع هنا", es: "Plus no se vende aquí",
        tr: "Plus burada satılmaz", ru: "Plus здесь не продаётся"
    })
    readonly property var typeACode: ({
        en: "Type a gift code", fa: "وارد کردن کد هدیه", ar: "اكتب رمز هدية", es: "Escribir un código", tr: "Hediye kodu yaz",
        ru: "Ввести код"
    })

    readonly property var avatars: ({ en: "Avatars", fa: "آواتارها", ar: "الصور", es: "Avatares", tr: "Avatarlar", ru: "Аватары" })
    readonly property var titles: ({ en: "Titles", fa: "لقب‌ها", ar: "الألقاب", es: "Títulos", tr: "Unvanlar", ru: "Титулы" })
    readonly property var checkers: ({ en: "Checkers", fa: "مهره‌ها", ar: "الأحجار", es: "Fichas", tr: "Pullar", ru: "Шашки" })
    readonly property var dice: ({ en: "Dice", fa: "تاس‌ها", ar: "النرد", es: "Dados", tr: "Zarlar", ru: "Кости" })

    readonly property var all: ({ en: "All", fa: "همه", ar: "الكل", es: "Todo", tr: "Tümü", ru: "Все" })
    readonly property var owned: ({ en: "Mine", fa: "مال من", ar: "ما أملكه", es: "Míos", tr: "Benim", ru: "Мои" })
    readonly property var boxes: ({ en: "Boxes", fa: "جعبه‌ها", ar: "الصناديق", es: "Cajas", tr: "Kutular", ru: "Сундуки" })
    readonly property var achievements: ({ en: "Trophies", fa: "دستاوردها", ar: "الإنجازات", es: "Logros", tr: "Başarımlar", ru: "Награды" })

    readonly property var tips: [
        {
            en: "Your rival sees the avatar, title, checkers and dice you choose.",
            fa: "حریفت آواتار، لقب، مهره و تاسی را که انتخاب کنی می‌بیند.",
            ar: "يرى خصمك الصورة واللقب والأحجار والنرد التي تختارها.",
            es: "Tu rival ve el avatar, el título, las fichas y los dados que elijas.",
            tr: "Rakibin seçtiğin avatarı, unvanı, pulları ve zarları görür.",
            ru: "Соперник видит выбранные вами аватар, титул, шашки и кости."
        },
        {
            en: "Stickers marked with a heart come first in a match.",
            fa: "استیکرهایی که قلب دارند در بازی اول می‌آیند.",
            ar: "الملصقات المميزة بقلب تظهر أولاً في المباراة.",
            es: "Las pegatinas con corazón salen primero en la partida.",
            tr: "Kalple işaretlenen çıkartmalar maçta en başta gelir.",
            ru: "Стикеры с сердечком стоят в партии первыми."
        },
        {
            en: "The rarer an item, the more pieces it takes to unlock.",
            fa: "هرچه آیتم کمیاب‌تر باشد، تکه‌های بیشتری لازم دارد.",
            ar: "كلما كان العنصر أندر احتاج إلى قطع أكثر.",
            es: "Cuanto más raro es un objeto, más piezas necesita.",
            tr: "Öğe ne kadar nadirse o kadar çok parça gerekir.",
            ru: "Чем реже предмет, тем больше частей нужно собрать."
        }
    ]
}
