pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Rate Dicehaven", fa: "به بازی امتیاز بدهید", ar: "قيّم اللعبة", es: "Valora Dicehaven",
        tr: "Dicehaven'ı puanla", ru: "Оцените Dicehaven"
    })
    readonly property var question: ({
        en: "How do you like the tea house? Choose the stars and send them.",
        fa: "چایخانه را چقدر دوست دارید؟ ستاره‌ها را انتخاب کنید و بفرستید.",
        ar: "ما رأيك في المقهى؟ اختر النجوم وأرسلها.",
        es: "¿Qué te parece la casa de té? Elige las estrellas y envíalas.",
        tr: "Çayhaneyi nasıl buldun? Yıldızları seç ve gönder.",
        ru: "Как вам чайхана? Выберите звёзды и отправьте оценку."
    })
    readonly property var fiveStarReward: ({
        en: "Five stars: 1000 coins", fa: "پنج ستاره: ۱۰۰۰ سکه", ar: "خمس نجوم: 1000 عملة",
        es: "Cinco estrellas: 1000 monedas", tr: "Beş yıldız: 1000 altın", ru: "Пять звёзд: 1000 монет"
    })
    readonly property var submit: ({ en: "Send", fa: "ارسال", ar: "إرسال", es: "Enviar", tr: "Gönder", ru: "Отправить" })
    readonly property var thanksForFive: ({
        en: "Thank you for the five stars! A few words on the store page help other players find the tea house.",
        fa: "از پنج ستاره‌تان ممنونیم! چند کلمه در صفحه فروشگاه به بازیکنان دیگر کمک می‌کند چایخانه را پیدا کنند.",
        ar: "شكرا على النجوم الخمس! كلمات قليلة في صفحة المتجر تساعد لاعبين آخرين على إيجاد المقهى.",
        es: "¡Gracias por las cinco estrellas! Unas palabras en la tienda ayudan a otros a encontrar la casa de té.",
        tr: "Beş yıldız için teşekkürler! Mağaza sayfasına birkaç söz, başka oyuncuların çayhaneyi bulmasına yardım eder.",
        ru: "Спасибо за пять звёзд! Пара слов на странице магазина поможет другим найти чайхану."
    })
    readonly property var thanksForRating: ({
        en: "Thank you for your rating. We read every one, and keep making the tea house better.",
        fa: "از امتیازتان ممنونیم. همه را می‌خوانیم و چایخانه را بهتر می‌کنیم.",
        ar: "شكرا على تقييمك. نقرأ كل تقييم ونواصل تحسين المقهى.",
        es: "Gracias por tu valoración. Las leemos todas y seguimos mejorando la casa de té.",
        tr: "Puanın için teşekkürler. Hepsini okuyor, çayhaneyi daha iyi yapmaya devam ediyoruz.",
        ru: "Спасибо за оценку. Мы читаем каждую и продолжаем улучшать чайхану."
    })
    readonly property var storePage: ({
        en: "Open the store page", fa: "صفحه فروشگاه", ar: "افتح صفحة المتجر", es: "Abrir la tienda",
        tr: "Mağaza sayfasını aç", ru: "Открыть магазин"
    })
    readonly property var rateAgain: ({
        en: "Rate again", fa: "امتیاز دوباره", ar: "قيّم مرة أخرى", es: "Valorar de nuevo", tr: "Yeniden puanla",
        ru: "Оценить снова"
    })

    readonly property var rewardedTitle: ({
        en: "Two wins in a row!", fa: "دو برد پشت سر هم!", ar: "فوزان متتاليان!", es: "¡Dos victorias seguidas!",
        tr: "Üst üste iki galibiyet!", ru: "Две победы подряд!"
    })
    readonly property var rewardedQuestion: ({
        en: "Tell us how you like Dicehaven. A five-star rating brings these prizes:",
        fa: "بگویید بازی را چقدر دوست دارید. امتیاز پنج ستاره این جایزه‌ها را دارد:",
        ar: "أخبرنا برأيك في اللعبة. تقييم الخمس نجوم يجلب هذه الجوائز:",
        es: "Cuéntanos qué te parece Dicehaven. Cinco estrellas traen estos premios:",
        tr: "Dicehaven'ı nasıl bulduğunu söyle. Beş yıldız şu ödülleri getirir:",
        ru: "Расскажите, как вам Dicehaven. Оценка в пять звёзд приносит эти призы:"
    })
    readonly property var rewardedThanksForFive: ({
        en: "Thank you! Two boxes, a legendary box and 50 tickets are yours.",
        fa: "ممنونیم! دو جعبه، یک جعبه افسانه‌ای و ۵۰ بلیت مال شماست.",
        ar: "شكرا! صندوقان وصندوق أسطوري و50 تذكرة أصبحت لك.",
        es: "¡Gracias! Dos cajas, una caja legendaria y 50 boletos son tuyos.",
        tr: "Teşekkürler! İki kutu, bir efsanevi kutu ve 50 bilet senin.",
        ru: "Спасибо! Два сундука, легендарный сундук и 50 билетов ваши."
    })
    readonly property var reconsider: ({
        en: "Change my rating", fa: "تغییر امتیاز", ar: "غيّر تقييمي", es: "Cambiar mi valoración",
        tr: "Puanımı değiştir", ru: "Изменить оценку"
    })
}
