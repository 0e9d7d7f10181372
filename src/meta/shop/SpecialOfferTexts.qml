pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Weekend offer", fa: "پیشنهاد ویژه آخر هفته", ar: "عرض نهاية الأسبوع", es: "Oferta de fin de semana",
        tr: "Hafta sonu teklifi", ru: "Предложение на выходные"
    })
    readonly property var holds: ({
        en: "What it holds", fa: "محتوای پیشنهاد", ar: "ما يحتويه العرض", es: "Lo que contiene", tr: "İçindekiler",
        ru: "Что внутри"
    })
    readonly property var timeLeft: ({
        en: "Time left", fa: "زمان باقی‌مانده", ar: "الوقت المتبقي", es: "Tiempo restante", tr: "Kalan süre",
        ru: "Осталось времени"
    })
    readonly property var notForSale: ({
        en: "The game sells nothing for money: this offer is not for sale.",
        fa: "بازی چیزی را با پول نمی‌فروشد: این پیشنهاد فروشی نیست.",
        ar: "اللعبة لا تبيع شيئًا مقابل المال: هذا العرض ليس للبيع.",
        es: "El juego no vende nada por dinero: esta oferta no está a la venta.",
        tr: "Oyun para karşılığı hiçbir şey satmaz: bu teklif satılık değildir.",
        ru: "Игра ничего не продаёт за деньги: это предложение не продаётся."
    })
}
