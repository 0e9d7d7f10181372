pragma Singleton
import QtQuick

QtObject {
    readonly property var lostTitle: ({
        en: "Connection lost", fa: "ارتباط قطع شد", ar: "انقطع الاتصال",
        es: "Conexión perdida", tr: "Bağlantı koptu", ru: "Связь потеряна" })
    readonly property var lostWords: ({
        en: "The match goes on, and so does the clock. Come back before your time runs out.",
        fa: "بازی ادامه دارد و زمان هم می‌گذرد. پیش از تمام شدن وقتت برگرد.",
        ar: "المباراة مستمرة والوقت يمضي. عد قبل أن ينتهي وقتك.",
        es: "La partida sigue y el reloj también. Vuelve antes de que se acabe tu tiempo.",
        tr: "Maç sürüyor, saat de işliyor. Süren dolmadan masaya geri dön.",
        ru: "Партия продолжается, и часы идут. Вернитесь, пока не вышло время." })
    readonly property var stillLostWords: ({
        en: "The game could not reach the table. Check the connection and try again: the clock is still running.",
        fa: "بازی به میز نرسید. اتصال را بررسی کن و دوباره امتحان کن؛ زمان همچنان می‌گذرد.",
        ar: "تعذّر الوصول إلى الطاولة. تحقّق من الاتصال وحاول مجددًا، فالوقت ما زال يمضي.",
        es: "No se pudo volver a la mesa. Revisa la conexión y vuelve a intentarlo: el reloj sigue corriendo.",
        tr: "Masaya ulaşılamadı. Bağlantını kontrol edip yeniden dene: saat işlemeye devam ediyor.",
        ru: "Не удалось вернуться за стол. Проверьте связь и попробуйте ещё раз: часы всё ещё идут." })
    readonly property var reconnect: ({
        en: "Reconnect", fa: "اتصال دوباره", ar: "إعادة الاتصال",
        es: "Reconectar", tr: "Yeniden bağlan", ru: "Вернуться" })
    readonly property var giveUp: ({ en: "Give up", fa: "تسلیم", ar: "استسلام", es: "Rendirse", tr: "Pes et", ru: "Сдаться" })
    readonly property var forfeited: ({
        en: "You forfeited the match", fa: "بازی را واگذار کردی", ar: "خسرت المباراة بالانسحاب",
        es: "Has perdido por abandono", tr: "Maçı hükmen kaybettin", ru: "Вам засчитано поражение" })
    readonly property var rivalForfeited: ({
        en: "Your rival forfeited the match", fa: "حریف بازی را واگذار کرد", ar: "انسحب منافسك من المباراة",
        es: "Tu rival abandonó la partida", tr: "Rakibin maçı bıraktı", ru: "Соперник сдал партию" })
    readonly property var dropped: ({
        en: "You dropped the double", fa: "داو را رد کردی", ar: "رفضت المضاعفة",
        es: "Rechazaste el doble", tr: "Katlamayı reddettin", ru: "Вы отказались от удвоения" })
    readonly property var rivalDropped: ({
        en: "Your rival dropped the double", fa: "حریف داو را رد کرد", ar: "رفض منافسك المضاعفة",
        es: "Tu rival rechazó el doble", tr: "Rakibin katlamayı reddetti", ru: "Соперник отказался от удвоения" })
}
