pragma Singleton
import QtQuick

QtObject {
    readonly property var connecting: ({
        en: "Connecting…", fa: "در حال اتصال…", ar: "جارٍ الاتصال…",
        es: "Conectando…", tr: "Bağlanıyor…", ru: "Подключение…" })
    readonly property var searching: ({
        en: "Looking for a rival…", fa: "در جست‌وجوی حریف…", ar: "جارٍ البحث عن منافس…",
        es: "Buscando un rival…", tr: "Rakip aranıyor…", ru: "Ищем соперника…" })
    readonly property var waiting: ({
        en: "The table is set. Waiting for a rival…", fa: "میز آماده است. در انتظار حریف…",
        ar: "الطاولة جاهزة. في انتظار منافس…", es: "La mesa está lista. Esperando a un rival…",
        tr: "Masa hazır. Rakip bekleniyor…", ru: "Стол готов. Ждём соперника…" })
    readonly property var found: ({
        en: "Good luck!", fa: "موفق باشی!", ar: "حظًا موفقًا!",
        es: "¡Buena suerte!", tr: "Bol şans!", ru: "Удачи!" })
    readonly property var versus: ({ en: "VS", fa: "برابر", ar: "ضد", es: "VS", tr: "VS", ru: "VS" })
    readonly property var unranked: ({
        en: "This table leaves your rating as it is", fa: "این میز امتیاز لیگت را تغییر نمی‌دهد",
        ar: "هذه الطاولة لا تغيّر تصنيفك", es: "Esta mesa no cambia tu puntuación",
        tr: "Bu masa dereceni değiştirmez", ru: "Этот стол не меняет ваш рейтинг" })
}
