pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({ en: "Daily coins", fa: "سکه‌های روزانه", ar: "العملات اليومية", es: "Monedas diarias", tr: "Günlük altın", ru: "Ежедневные монеты" })
    readonly property var nextReward: ({ en: "Your next reward", fa: "جایزه‌ی بعدی تو", ar: "مكافأتك التالية", es: "Tu próxima recompensa", tr: "Sıradaki ödülün", ru: "Следующая награда" })
    // Until the next visit to the menu a reward just taken shows no clock, so neither text speaks of one.
    readonly property var comesBack: ({
        en: "It is yours a day after the last one.",
        fa: "یک روز پس از جایزه‌ی قبلی مال توست.",
        ar: "تصبح لك بعد يوم من المكافأة السابقة.",
        es: "Es tuya un día después de la anterior.",
        tr: "Bir öncekinden bir gün sonra senindir.",
        ru: "Её можно забрать через день после предыдущей."
    })
    readonly property var notice: ({
        en: "Not yet: it comes a day after the last one.",
        fa: "هنوز نه: یک روز پس از جایزه‌ی قبلی می‌رسد.",
        ar: "ليس بعد: تأتي بعد يوم من المكافأة السابقة.",
        es: "Todavía no: llega un día después de la anterior.",
        tr: "Henüz değil: bir öncekinden bir gün sonra gelir.",
        ru: "Пока нет: она придёт через день после предыдущей."
    })
    readonly property var videoTitle: ({ en: "Videos of the day", fa: "ویدیوهای امروز", ar: "فيديوهات اليوم", es: "Vídeos del día", tr: "Günün videoları", ru: "Видео дня" })
    readonly property var videoOffer: ({
        en: "Watch a short video and the tea house pays you coins and a ticket: a little more for each video today.",
        fa: "یک ویدیوی کوتاه ببین و چای‌خانه به تو سکه و یک بلیت می‌دهد؛ هر ویدیوی امروز کمی بیشتر.",
        ar: "شاهد فيديو قصيرًا ويدفع لك المقهى عملات وتذكرة: أكثر قليلًا مع كل فيديو اليوم.",
        es: "Mira un vídeo corto y la casa de té te paga monedas y un boleto: un poco más por cada vídeo de hoy.",
        tr: "Kısa bir video izle, çayhane sana altın ve bir bilet versin: bugünkü her videoda biraz daha fazla.",
        ru: "Посмотрите короткое видео, и чайхана заплатит монетами и билетом: за каждое видео сегодня чуть больше."
    })
    readonly property var watch: ({ en: "Watch", fa: "تماشا", ar: "شاهد", es: "Ver", tr: "İzle", ru: "Смотреть" })
    readonly property var taken: ({ en: "Collected", fa: "گرفته شد", ar: "تم الاستلام", es: "Recogido", tr: "Alındı", ru: "Получено" })
}
