pragma Singleton
import QtQuick

QtObject {
    readonly property var gifts: ({ en: "Gifts", fa: "هدیه‌ها", ar: "الهدايا", es: "Regalos", tr: "Hediyeler", ru: "Подарки" })
    readonly property var toGive: ({ en: "To give", fa: "برای هدیه", ar: "للإهداء", es: "Para regalar", tr: "Verilecek", ru: "Можно подарить" })
    readonly property var given: ({ en: "Given", fa: "هدیه داده", ar: "أُهديت", es: "Regalados", tr: "Verilen", ru: "Подарено" })
    readonly property var received: ({ en: "Received", fa: "دریافتی", ar: "المستلمة", es: "Recibidos", tr: "Alınan", ru: "Получено" })
    readonly property var about: ({
        en: "A gift is seven days of Plus for another player. Plus members get gifts to give: in an online match, tap the gift beside the board to offer one to your rival.",
        fa: "هر هدیه هفت روز اشتراک پلاس برای بازیکنی دیگر است. مشترکین پلاس هدیه می‌گیرند تا ببخشند: در بازی آنلاین، هدیهٔ کنار تخته را بزنید تا آن را به حریف پیشنهاد کنید.",
        ar: "الهدية سبعة أيام من بلس للاعب آخر. يحصل مشتركو بلس على هدايا ليهدوها: في مباراة عبر الإنترنت، انقر على الهدية بجانب اللوحة لتقدّمها لخصمك.",
        es: "Un regalo son siete días de Plus para otro jugador. Los miembros Plus reciben regalos para dar: en una partida en línea, toca el regalo junto al tablero para ofrecérselo a tu rival.",
        tr: "Bir hediye, başka bir oyuncu için yedi günlük Plus'tır. Plus üyeleri verecek hediye alır: çevrimiçi bir maçta, rakibine sunmak için tahtanın yanındaki hediyeye dokun.",
        ru: "Подарок — это семь дней Plus для другого игрока. Участники Plus получают подарки, чтобы дарить их: в онлайн-матче нажмите на подарок рядом с доской, чтобы предложить его сопернику."
    })
    readonly property var failed: ({
        en: "The gifts could not be counted just now.", fa: "شمارش هدیه‌ها اکنون ممکن نشد.", ar: "تعذّر عدّ الهدايا الآن.",
        es: "No se pudieron contar los regalos ahora.", tr: "Hediyeler şu an sayılamadı.", ru: "Сейчас не удалось сосчитать подарки."
    })

    readonly property var bought: ({ en: "A gift to give", fa: "هدیه‌ای برای بخشیدن", ar: "هدية لتهديها", es: "Un regalo para dar", tr: "Verilecek bir hediye", ru: "Подарок для друга" })
    readonly property var boughtNote: ({
        en: "You have a new gift. Offer it to your rival in an online match.", fa: "هدیهٔ تازه‌ای دارید. در بازی آنلاین آن را به حریفتان پیشنهاد کنید.",
        ar: "لديك هدية جديدة. قدّمها لخصمك في مباراة عبر الإنترنت.", es: "Tienes un regalo nuevo. Ofrécelo a tu rival en una partida en línea.",
        tr: "Yeni bir hediyen var. Çevrimiçi bir maçta rakibine sun.", ru: "У вас новый подарок. Предложите его сопернику в онлайн-матче."
    })
    readonly property var offered: ({ en: "Gift offered", fa: "هدیه پیشنهاد شد", ar: "عُرضت الهدية", es: "Regalo ofrecido", tr: "Hediye sunuldu", ru: "Подарок предложен" })
    readonly property var waiting: ({ en: "Waiting for an answer…", fa: "در انتظار پاسخ…", ar: "في انتظار الرد…", es: "Esperando respuesta…", tr: "Yanıt bekleniyor…", ru: "Ждём ответа…" })
    readonly property var forYou: ({ en: "A gift for you", fa: "هدیه‌ای برای شما", ar: "هدية لك", es: "Un regalo para ti", tr: "Sana bir hediye", ru: "Подарок для вас" })
    readonly property var forYouNote: ({
        en: "wants to give you seven days of Plus.", fa: "می‌خواهد هفت روز اشتراک پلاس به شما هدیه بدهد.", ar: "يريد أن يهديك سبعة أيام من بلس.",
        es: "quiere regalarte siete días de Plus.", tr: "sana yedi günlük Plus hediye etmek istiyor.", ru: "хочет подарить вам семь дней Plus."
    })
    readonly property var accept: ({ en: "Accept", fa: "قبول", ar: "قبول", es: "Aceptar", tr: "Kabul et", ru: "Принять" })
    readonly property var decline: ({ en: "Decline", fa: "نه، ممنون", ar: "رفض", es: "Rechazar", tr: "Reddet", ru: "Отклонить" })
    readonly property var accepted: ({ en: "Gift accepted", fa: "هدیه پذیرفته شد", ar: "قُبلت الهدية", es: "Regalo aceptado", tr: "Hediye kabul edildi", ru: "Подарок принят" })
    readonly property var acceptedNote: ({
        en: "Your gift is on its way: seven days of Plus.", fa: "هدیهٔ شما رفت: هفت روز اشتراک پلاس.", ar: "هديتك في طريقها: سبعة أيام من بلس.",
        es: "Tu regalo va en camino: siete días de Plus.", tr: "Hediyen yolda: yedi günlük Plus.", ru: "Ваш подарок в пути: семь дней Plus."
    })
    readonly property var declined: ({ en: "Gift declined", fa: "هدیه پذیرفته نشد", ar: "رُفضت الهدية", es: "Regalo rechazado", tr: "Hediye reddedildi", ru: "Подарок отклонён" })
    readonly property var declinedNote: ({
        en: "Your gift stays with you, for someone else.", fa: "هدیه پیش شما می‌ماند، برای کسی دیگر.", ar: "تبقى هديتك معك لشخص آخر.",
        es: "Tu regalo se queda contigo, para otra persona.", tr: "Hediyen başka biri için sende kalıyor.", ru: "Подарок остаётся у вас — для кого-то другого."
    })
    readonly property var arrived: ({ en: "Gift received", fa: "هدیه رسید", ar: "وصلت الهدية", es: "Regalo recibido", tr: "Hediye geldi", ru: "Подарок получен" })
    readonly property var arrivedNote: ({
        en: "Seven days of Plus are yours. Enjoy them!", fa: "هفت روز اشتراک پلاس مال شماست. لذت ببرید!", ar: "سبعة أيام من بلس لك. استمتع بها!",
        es: "Siete días de Plus son tuyos. ¡Disfrútalos!", tr: "Yedi günlük Plus senin. Keyfini çıkar!", ru: "Семь дней Plus ваши. Наслаждайтесь!"
    })
}
