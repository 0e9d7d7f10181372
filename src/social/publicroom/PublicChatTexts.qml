pragma Singleton
import QtQuick

QtObject {
    readonly property var chat: ({
        en: "Chat", fa: "چت", ar: "دردشة", es: "Chat", tr: "Sohbet", ru: "Чат" })
    readonly property var title: ({
        en: "Chat room", fa: "چت روم", ar: "غرفة الدردشة", es: "Sala de chat", tr: "Sohbet odası", ru: "Общий чат" })
    readonly property var hint: ({
        en: "Write to everyone…", fa: "برای همه بنویسید…", ar: "اكتب للجميع…", es: "Escribe a todos…",
        tr: "Herkese yaz…", ru: "Напишите всем…" })
    readonly property var myId: ({
        en: "My id", fa: "شناسهٔ من", ar: "معرّفي", es: "Mi ID", tr: "Kimliğim", ru: "Мой ID" })
    readonly property var copied: ({
        en: "Copied", fa: "کپی شد", ar: "تم النسخ", es: "Copiado", tr: "Kopyalandı", ru: "Скопировано" })
    readonly property var empty: ({
        en: "No one has written yet. Say hello!", fa: "هنوز کسی چیزی ننوشته. سلام کنید!",
        ar: "لم يكتب أحد بعد. قل مرحبًا!", es: "Nadie ha escrito todavía. ¡Saluda!",
        tr: "Henüz kimse yazmadı. Merhaba de!", ru: "Пока никто не писал. Поздоровайтесь!" })
    readonly property var givers: ({
        en: "Most generous", fa: "سخاوتمندترین‌ها", ar: "الأكثر كرمًا", es: "Los más generosos",
        tr: "En cömertler", ru: "Самые щедрые" })
    readonly property var noGivers: ({
        en: "No one has given Plus yet.", fa: "هنوز کسی پلاس هدیه نداده است.", ar: "لم يُهدِ أحد بلس بعد.",
        es: "Nadie ha regalado Plus todavía.", tr: "Henüz kimse Plus hediye etmedi.", ru: "Пока никто не дарил Plus." })
    readonly property var muteFor: ({
        en: "Mute for", fa: "ساکت کردن برای", ar: "كتم لمدة", es: "Silenciar durante", tr: "Susturma süresi", ru: "Заглушить на" })
    readonly property var card: ({
        en: "Player", fa: "بازیکن", ar: "لاعب", es: "Jugador", tr: "Oyuncu", ru: "Игрок" })
    readonly property var wins: ({
        en: "Online wins", fa: "بردهای آنلاین", ar: "انتصارات عبر الإنترنت", es: "Victorias en línea",
        tr: "Çevrimiçi galibiyet", ru: "Побед онлайн" })
    readonly property var gammons: ({
        en: "Gammons", fa: "مارس‌ها", ar: "مارس", es: "Gammons", tr: "Marslar", ru: "Марсы" })
    readonly property var backgammons: ({
        en: "Backgammons", fa: "مارس‌های کامل", ar: "مارس مضاعف", es: "Backgammons", tr: "Katmerli marslar", ru: "Коксы" })
    readonly property var league: ({
        en: "League", fa: "لیگ", ar: "الدوري", es: "Liga", tr: "Lig", ru: "Лига" })
    readonly property var gift: ({
        en: "Gift Plus", fa: "هدیهٔ پلاس", ar: "إهداء بلس", es: "Regalar Plus", tr: "Plus hediye et", ru: "Подарить Plus" })
    readonly property var addFriend: ({
        en: "Add friend", fa: "افزودن دوست", ar: "إضافة صديق", es: "Añadir amigo", tr: "Arkadaş ekle", ru: "Добавить в друзья" })
    readonly property var ban1: ({ en: "1 day", fa: "۱ روز", ar: "يوم واحد", es: "1 día", tr: "1 gün", ru: "1 день" })
    readonly property var ban3: ({ en: "3 days", fa: "۳ روز", ar: "٣ أيام", es: "3 días", tr: "3 gün", ru: "3 дня" })
    readonly property var ban7: ({ en: "7 days", fa: "۷ روز", ar: "٧ أيام", es: "7 días", tr: "7 gün", ru: "7 дней" })
    readonly property var ban30: ({ en: "30 days", fa: "۳۰ روز", ar: "٣٠ يومًا", es: "30 días", tr: "30 gün", ru: "30 дней" })
    readonly property var giftNotice: ({
        en: "Announce a gift", fa: "اعلام هدیه", ar: "إعلان هدية", es: "Anunciar regalo", tr: "Hediye duyur",
        ru: "Объявить подарок" })
    readonly property var announce: ({
        en: "Repeat the rules", fa: "تکرار قوانین", ar: "تكرار القواعد", es: "Repetir las normas", tr: "Kuralları tekrarla",
        ru: "Повторять правила" })
}
