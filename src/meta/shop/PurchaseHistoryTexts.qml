pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Purchase history", fa: "تاریخچه خریدها", ar: "سجل المشتريات", es: "Historial de compras",
        tr: "Satın alma geçmişi", ru: "История покупок" })
    readonly property var noPurchaseYet: ({
        en: "Nothing bought yet. What you buy in the shop is listed here with its date.",
        fa: "هنوز چیزی نخریده‌اید. هر چه از فروشگاه بخرید با تاریخش اینجا می‌آید.",
        ar: "لم تشترِ شيئًا بعد. ما تشتريه من المتجر يظهر هنا مع تاريخه.",
        es: "Aún no has comprado nada. Lo que compres en la tienda aparece aquí con su fecha.",
        tr: "Henüz bir şey almadın. Mağazadan aldıkların tarihiyle burada listelenir.",
        ru: "Покупок пока нет. Всё купленное в магазине появится здесь с датой." })
}
