pragma Singleton
import QtQuick

QtObject {
    readonly property var bundle: ({ en: "Bundle", fa: "بسته ویژه", ar: "حزمة", es: "Lote", tr: "Paket", ru: "Набор" })
    readonly property var bundles: ({ en: "Bundles", fa: "بسته‌های ویژه", ar: "الحزم", es: "Lotes", tr: "Paketler", ru: "Наборы" })
    readonly property var holds: ({ en: "What it holds", fa: "محتوای بسته", ar: "محتويات الحزمة", es: "Lo que contiene", tr: "İçindekiler", ru: "Что внутри" })
    readonly property var notForSale: ({
        en: "The game sells nothing for money: bundles are not for sale.",
        fa: "بازی چیزی را با پول نمی‌فروشد: بسته‌ها فروشی نیستند.",
        ar: "اللعبة لا تبيع شيئًا مقابل المال: الحزم ليست للبيع.",
        es: "El juego no vende nada por dinero: los lotes no están a la venta.",
        tr: "Oyun para karşılığı hiçbir şey satmaz: paketler satılık değildir.",
        ru: "Игра ничего не продаёт за деньги: наборы не продаются."
    })
}
