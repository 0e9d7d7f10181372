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

    readonly property var purchased: ({
        en: "Purchase successful", fa: "خرید انجام شد", ar: "تمت عملية الشراء", es: "Compra realizada", tr: "Satın alındı",
        ru: "Покупка совершена"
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
            en: "Each box on the Boxes tab can be bought once a day.",
            fa: "هر جعبه در برگه جعبه‌ها روزی یک بار خریدنی است.",
            ar: "يمكن شراء كل صندوق في تبويب الصناديق مرة واحدة في اليوم.",
            es: "Cada caja de la pestaña Cajas se puede comprar una vez al día.",
            tr: "Kutular sekmesindeki her kutu günde bir kez satın alınabilir.",
            ru: "Каждый сундук на вкладке «Сундуки» можно купить раз в день."
        },
        {
            en: "On the Exchange tab, coins buy tickets once a day.",
            fa: "در برگه صرافی روزی یک بار می‌توانی با سکه بلیت بخری.",
            ar: "في تبويب الصرافة يمكنك شراء التذاكر بالعملات مرة واحدة في اليوم.",
            es: "En la pestaña Cambio, las monedas compran boletos una vez al día.",
            tr: "Takas sekmesinde günde bir kez parayla bilet alabilirsin.",
            ru: "На вкладке «Обмен» билеты за монеты можно купить раз в день."
        },
        {
            en: "Vouchers buy the pieces of a locked item of their own quality.",
            fa: "با کوپن می‌توانی تکه‌های آیتم قفل‌شده‌ای هم‌رده همان کوپن بگیری.",
            ar: "تشتري القسائم قطع عنصر مقفل من نفس جودتها.",
            es: "Los vales compran piezas de un objeto bloqueado de su misma calidad.",
            tr: "Kuponlar, kendi kalitesindeki kilitli bir öğenin parçalarını alır.",
            ru: "Ваучеры покупают части закрытого предмета той же редкости."
        },
        {
            en: "The receipt at the top lists everything you have bought, with its date.",
            fa: "رسید بالای صفحه همه خریدهایت را با تاریخشان نشان می‌دهد.",
            ar: "يعرض الإيصال في الأعلى كل ما اشتريته مع تاريخه.",
            es: "El recibo de arriba muestra todo lo que has comprado, con su fecha.",
            tr: "Üstteki fiş, satın aldığın her şeyi tarihiyle gösterir.",
            ru: "Чек вверху показывает все ваши покупки с датами."
        },
        {
            en: "Tap your level, vouchers, coins or tickets to see how to earn more.",
            fa: "روی سطح، کوپن، سکه یا بلیتت بزن تا ببینی چطور بیشتر به دست بیاوری.",
            ar: "اضغط على مستواك أو قسائمك أو عملاتك أو تذاكرك لتعرف كيف تربح المزيد.",
            es: "Toca tu nivel, tus vales, monedas o boletos para ver cómo ganar más.",
            tr: "Daha fazlasını nasıl kazanacağını görmek için seviyene, kuponlarına, paralarına ya da biletlerine dokun.",
            ru: "Нажмите на уровень, ваучеры, монеты или билеты, чтобы узнать, как получить больше."
        },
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
