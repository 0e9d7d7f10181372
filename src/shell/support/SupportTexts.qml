pragma Singleton
import QtQuick

QtObject {
    readonly property var contact: ({ en: "Contact", fa: "تماس با ما", ar: "اتصل بنا", es: "Contacto", tr: "İletişim", ru: "Связаться" })
    readonly property var contactTitle: ({
        en: "Contact us", fa: "تماس با ما", ar: "تواصل معنا", es: "Contáctanos", tr: "Bize ulaşın", ru: "Свяжитесь с нами"
    })
    readonly property var email: ({
        en: "Write to us", fa: "به ما ایمیل بزن", ar: "راسلنا", es: "Escríbenos", tr: "Bize yazın", ru: "Написать нам"
    })
    readonly property var messenger: ({
        en: "Our channel", fa: "کانال ما", ar: "قناتنا", es: "Nuestro canal", tr: "Kanalımız", ru: "Наш канал"
    })
    readonly property var contactPage: ({
        en: "Contact page", fa: "صفحه تماس", ar: "صفحة التواصل", es: "Página de contacto", tr: "İletişim sayfası",
        ru: "Страница контактов"
    })
    readonly property var reportPlayer: ({
        en: "Report a player", fa: "گزارش بازیکن", ar: "الإبلاغ عن لاعب", es: "Denunciar a un jugador",
        tr: "Oyuncu bildir", ru: "Пожаловаться на игрока"
    })
    readonly property var reportBug: ({
        en: "Report a bug", fa: "گزارش خطا", ar: "الإبلاغ عن خطأ", es: "Informar de un error", tr: "Hata bildir",
        ru: "Сообщить об ошибке"
    })
    readonly property var bugHint: ({
        en: "What went wrong?", fa: "چه مشکلی پیش آمد؟", ar: "ما المشكلة التي حدثت؟", es: "¿Qué ha fallado?",
        tr: "Ne ters gitti?", ru: "Что пошло не так?"
    })
    readonly property var bugExplanation: ({
        en: "Tell us what happened and what you were doing. The game adds the time and its version.",
        fa: "بنویس چه اتفاقی افتاد و در حال انجام چه کاری بودی. بازی زمان و نسخه خودش را اضافه می‌کند.",
        ar: "أخبرنا بما حدث وبما كنت تفعله. تضيف اللعبة الوقت ورقم إصدارها.",
        es: "Cuéntanos qué pasó y qué estabas haciendo. El juego añade la hora y su versión.",
        tr: "Ne olduğunu ve ne yaptığını anlat. Oyun saati ve sürümünü ekler.",
        ru: "Расскажите, что случилось и что вы делали. Игра добавит время и свою версию."
    })
    readonly property var send: ({ en: "Send", fa: "ارسال", ar: "إرسال", es: "Enviar", tr: "Gönder", ru: "Отправить" })
    readonly property var thanksTitle: ({
        en: "Thank you!", fa: "ممنونیم!", ar: "شكرًا لك!", es: "¡Gracias!", tr: "Teşekkürler!", ru: "Спасибо!"
    })
    readonly property var thanks: ({
        en: "Your report has reached us. We read every one.",
        fa: "گزارشت به دست ما رسید. همه گزارش‌ها را می‌خوانیم.",
        ar: "وصلنا تقريرك. نحن نقرأ كل تقرير.",
        es: "Tu informe nos ha llegado. Los leemos todos.",
        tr: "Raporun bize ulaştı. Hepsini okuyoruz.",
        ru: "Ваш отчёт дошёл до нас. Мы читаем каждый."
    })
}
