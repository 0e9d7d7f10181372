pragma Singleton
import QtQuick

QtObject {
    // In the order of ProductQuality.
    readonly property var qualities: [
        { en: "Common", fa: "معمولی", ar: "عادي", es: "Común", tr: "Sıradan", ru: "Обычный" },
        { en: "Rare", fa: "کمیاب", ar: "نادر", es: "Raro", tr: "Nadir", ru: "Редкий" },
        { en: "Epic", fa: "حماسی", ar: "ملحمي", es: "Épico", tr: "Destansı", ru: "Эпический" },
        { en: "Legendary", fa: "افسانه‌ای", ar: "أسطوري", es: "Legendario", tr: "Efsanevi", ru: "Легендарный" }
    ]
    readonly property var inUse: ({ en: "In use", fa: "انتخاب شده", ar: "مُختار", es: "En uso", tr: "Seçili", ru: "Выбрано" })
    readonly property var achievement: ({ en: "Trophy", fa: "دستاورد", ar: "إنجاز", es: "Logro", tr: "Başarım", ru: "Награда" })
    readonly property var plus: ({ en: "Plus", fa: "پلاس", ar: "بلس", es: "Plus", tr: "Plus", ru: "Plus" })
    readonly property var festival: ({ en: "Festival", fa: "فستیوال", ar: "مهرجان", es: "Festival", tr: "Festival", ru: "Фестиваль" })
    readonly property var stickers: ({ en: "Stickers", fa: "استیکرها", ar: "الملصقات", es: "Pegatinas", tr: "Çıkartmalar", ru: "Стикеры" })
    readonly property var skins: ({ en: "Choose a board", fa: "تخته را انتخاب کن", ar: "اختر لوحة", es: "Elige un tablero", tr: "Bir tahta seç", ru: "Выберите доску" })
    readonly property var foundInBoxes: ({ en: "Found in boxes", fa: "در جعبه‌ها پیدا می‌شود", ar: "يوجد في الصناديق", es: "Búscalo en las cajas", tr: "Kutulardan çıkar", ru: "Ищите в сундуках" })
    readonly property var foundInBundles: ({
        en: "This item comes in the shop's bundles.", fa: "این آیتم در بسته‌های فروشگاه است.",
        ar: "يأتي هذا العنصر ضمن باقات المتجر.", es: "Este artículo viene en los lotes de la tienda.",
        tr: "Bu öğe mağaza paketlerinden çıkar.", ru: "Этот предмет входит в наборы магазина."
    })
    readonly property var collectPieces: ({
        en: "Boxes hold pieces of this item. Collect them all and it is yours for good.",
        fa: "تکه‌های این آیتم در جعبه‌هاست. همه را جمع کن تا برای همیشه مال تو شود.",
        ar: "قطع هذا العنصر موجودة في الصناديق. اجمعها كلها ليصبح لك إلى الأبد.",
        es: "Las cajas guardan piezas de este objeto. Reúnelas todas y será tuyo para siempre.",
        tr: "Bu öğenin parçaları kutulardan çıkar. Hepsini topla, sonsuza dek senin olsun.",
        ru: "Части этого предмета лежат в сундуках. Соберите их все, и он ваш навсегда."
    })
}
