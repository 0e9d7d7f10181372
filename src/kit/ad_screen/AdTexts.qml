pragma Singleton
import QtQuick

QtObject {
    readonly property var adMark: ({ en: "Ad", fa: "تبلیغ", ar: "إعلان", es: "Anuncio", tr: "Reklam", ru: "Реклама" })
    readonly property var rewardIn: ({
        en: "Reward in %1 s", fa: "جایزه تا %1 ثانیه", ar: "المكافأة بعد %1 ث", es: "Premio en %1 s",
        tr: "Ödül %1 sn sonra", ru: "Награда через %1 с"
    })
    readonly property var rewardEarned: ({
        en: "Reward earned", fa: "جایزه‌ات را گرفتی", ar: "حصلت على المكافأة", es: "Premio ganado", tr: "Ödül kazanıldı",
        ru: "Награда получена"
    })
    readonly property var closeIn: ({
        en: "Close in %1 s", fa: "بستن تا %1 ثانیه", ar: "الإغلاق بعد %1 ث", es: "Cerrar en %1 s",
        tr: "%1 sn sonra kapat", ru: "Закрыть через %1 с"
    })
    readonly property var consentTitle: ({
        en: "Your data and our ads", fa: "اطلاعات شما و تبلیغ‌های ما", ar: "بياناتك وإعلاناتنا",
        es: "Tus datos y nuestros anuncios", tr: "Verilerin ve reklamlarımız", ru: "Ваши данные и наша реклама"
    })
    readonly property var consentBody: ({
        en: "Dicehaven shows a few ads to stay free. May they use what they learn of how you play to pick ads that suit you? You can play just the same either way.",
        fa: "این بازی برای رایگان ماندن چند تبلیغ نشان می‌دهد. اجازه می‌دهید از شیوه‌ی بازی‌تان برای انتخاب تبلیغ‌های مناسب شما استفاده شود؟ در هر دو حالت می‌توانید همان‌طور بازی کنید.",
        ar: "تعرض اللعبة بعض الإعلانات لتبقى مجانية. هل تسمح باستخدام ما تعرفه عن طريقة لعبك لاختيار إعلانات تناسبك؟ يمكنك اللعب كما هو في الحالتين.",
        es: "Dicehaven muestra algunos anuncios para seguir siendo gratis. ¿Pueden usar lo que saben de cómo juegas para elegir anuncios a tu medida? Podrás jugar igual en ambos casos.",
        tr: "Dicehaven ücretsiz kalmak için birkaç reklam gösterir. Sana uygun reklamları seçmek için nasıl oynadığına dair bilgileri kullanabilirler mi? Her iki durumda da aynı şekilde oynayabilirsin.",
        ru: "Dicehaven показывает немного рекламы, чтобы оставаться бесплатной. Можно ли учитывать то, как вы играете, чтобы подбирать подходящую вам рекламу? Играть можно одинаково в любом случае."
    })
    readonly property var agree: ({ en: "Agree", fa: "موافقم", ar: "أوافق", es: "Acepto", tr: "Kabul ediyorum", ru: "Согласен" })
    readonly property var decline: ({
        en: "No, thanks", fa: "نه، ممنون", ar: "لا، شكرًا", es: "No, gracias", tr: "Hayır, teşekkürler", ru: "Нет, спасибо"
    })

    // Each language's words with the number in place of "%1".
    function withNumber(words, number) {
        const filled = {}
        for (const language in words) filled[language] = words[language].replace("%1", number)
        return filled
    }
}
