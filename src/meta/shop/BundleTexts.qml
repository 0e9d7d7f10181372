pragma Singleton
import QtQuick

QtObject {
    readonly property var bundle: ({ en: "Bundle", fa: "بسته ویژه", ar: "حزمة", es: "Lote", tr: "Paket", ru: "Набор" })
    readonly property var bundles: ({ en: "Bundles", fa: "بسته‌های ویژه", ar: "الحزم", es: "Lotes", tr: "Paketler", ru: "Наборы" })
    readonly property var holds: ({ en: "What it holds", fa: "محتوای بسته", ar: "محتويات الحزمة", es: "Lo que contiene", tr: "İçindekiler", ru: "Что внутри" })
    // By CollectionItemType.
    readonly property var items: ({
        0: { en: "and an avatar", fa: "و یک آواتار", ar: "وصورة رمزية", es: "y un avatar", tr: "ve bir avatar", ru: "и аватар" },
        3: { en: "and a set of checkers", fa: "و یک دست مهره", ar: "ومجموعة أحجار", es: "y un juego de fichas", tr: "ve bir pul takımı", ru: "и набор шашек" },
        5: { en: "and a set of dice", fa: "و یک دست تاس", ar: "ومجموعة نرد", es: "y un juego de dados", tr: "ve bir zar takımı", ru: "и набор костей" }
    })
    readonly property var notForSale: ({
        en: "The game sells nothing for money: bundles are not for sale.",
        fa: "بازی چیزی را با پول نمی‌فروشد: بسته‌ها فروشی نیستند.",
        ar: "اللعبة لا تبيع شيئًا مقابل المال: الحزم ليست للبيع.",
        es: "El juego no vende nada por dinero: los lotes no están a la venta.",
        tr: "Oyun para karşılığı hiçbir şey satmaz: paketler satılık değildir.",
        ru: "Игра ничего не продаёт за деньги: наборы не продаются."
    })
}
