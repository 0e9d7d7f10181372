pragma Singleton
import QtQuick

QtObject {
    readonly property var plus: ({ en: "Plus", fa: "پلاس", ar: "بلس", es: "Plus", tr: "Plus", ru: "Plus" })
    readonly property var perks: ({
        en: "Plus members win 10% more coins, experience and rating points, take tickets every day, have a gift to give another player, and use the Plus avatars, checkers, tables and settings.",
        fa: "اعضای پلاس ده درصد سکه، تجربه و امتیاز بیشتر می‌برند، هر روز بلیت می‌گیرند، هدیه‌ای برای دادن به بازیکن دیگر دارند و از آواتارها، مهره‌ها، میزها و تنظیمات پلاس استفاده می‌کنند.",
        ar: "يربح أعضاء بلس عملات وخبرة ونقاط تصنيف أكثر بنسبة 10٪، ويأخذون تذاكر كل يوم، ولديهم هدية يقدمونها للاعب آخر، ويستخدمون صور وأحجار وطاولات وإعدادات بلس.",
        es: "Los miembros Plus ganan un 10% más de monedas, experiencia y puntos de clasificación, reciben boletos cada día, tienen un regalo para otro jugador y usan los avatares, fichas, mesas y ajustes Plus.",
        tr: "Plus üyeleri %10 daha fazla altın, deneyim ve puan kazanır, her gün bilet alır, başka bir oyuncuya verecek bir hediyesi olur ve Plus avatarlarını, pullarını, masalarını ve ayarlarını kullanır.",
        ru: "Участники Plus получают на 10\u00A0% больше монет, опыта и очков рейтинга, каждый день берут билеты, могут подарить подарок другому игроку и пользуются аватарами, шашками, столами и настройками Plus."
    })
    readonly property var howToJoin: ({
        en: "Plus comes with a gift code, which you type in the settings, or as a gift from another player.",
        fa: "پلاس با کد هدیه‌ای که در تنظیمات وارد می‌کنید، یا به عنوان هدیه از بازیکن دیگر به دست می‌آید.",
        ar: "يأتي بلس مع رمز هدية تكتبه في الإعدادات، أو هدية من لاعب آخر.",
        es: "Plus llega con un código de regalo, que escribes en los ajustes, o como regalo de otro jugador.",
        tr: "Plus, ayarlara yazdığın bir hediye koduyla ya da başka bir oyuncudan hediye olarak gelir.",
        ru: "Plus приходит с подарочным кодом, который вводят в настройках, или в подарок от другого игрока."
    })
    readonly property var dailyTickets: ({
        en: "Daily tickets", fa: "بلیت روزانه", ar: "تذاكر اليوم", es: "Boletos del día", tr: "Günlük bilet", ru: "Билеты дня"
    })
    readonly property var take: ({ en: "Take", fa: "بگیر", ar: "خذ", es: "Recoger", tr: "Al", ru: "Взять" })
    readonly property var nextTickets: ({
        en: "Next tickets in", fa: "بلیت بعدی تا", ar: "التذاكر التالية بعد", es: "Próximos boletos en",
        tr: "Sonraki biletler", ru: "Следующие через"
    })
    readonly property var giftToGive: ({
        en: "A gift to give", fa: "هدیه‌ای برای دادن", ar: "هدية لتقدمها", es: "Un regalo para dar", tr: "Verilecek hediye",
        ru: "Подарок другу"
    })
    readonly property var giftHint: ({
        en: "One for each membership, for another player.",
        fa: "برای هر اشتراک یکی، برای بازیکنی دیگر.",
        ar: "واحدة لكل اشتراك، للاعب آخر.",
        es: "Uno por suscripción, para otro jugador.",
        tr: "Her üyelik için bir tane, başka bir oyuncuya.",
        ru: "Один за подписку — для другого игрока."
    })
    readonly property var takeGift: ({
        en: "Take the gift", fa: "هدیه را بگیر", ar: "خذ الهدية", es: "Recoger el regalo", tr: "Hediyeyi al", ru: "Взять подарок"
    })
    readonly property var codeHint: ({
        en: "Gift code", fa: "کد هدیه", ar: "رمز الهدية", es: "Código de regalo", tr: "Hediye kodu", ru: "Подарочный код"
    })
}
