pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({ en: "Settings", fa: "تنظیمات", ar: "الإعدادات", es: "Ajustes", tr: "Ayarlar", ru: "Настройки" })
    readonly property var house: ({ en: "In the house", fa: "در چایخانه", ar: "في المقهى", es: "En la casa", tr: "Çayhanede", ru: "В чайхане" })
    readonly property var table: ({ en: "At the table", fa: "سر میز", ar: "على الطاولة", es: "En la mesa", tr: "Masada", ru: "За столом" })
    readonly property var company: ({ en: "In company", fa: "در جمع", ar: "مع الآخرين", es: "En compañía", tr: "Sohbette", ru: "В компании" })

    readonly property var sound: ({ en: "Sounds", fa: "صداها", ar: "الأصوات", es: "Sonidos", tr: "Sesler", ru: "Звуки" })
    readonly property var music: ({ en: "Music", fa: "موسیقی", ar: "الموسيقى", es: "Música", tr: "Müzik", ru: "Музыка" })
    readonly property var notifications: ({
        en: "Notifications", fa: "اعلان‌ها", ar: "الإشعارات", es: "Notificaciones", tr: "Bildirimler", ru: "Уведомления"
    })
    readonly property var biggerDie: ({
        en: "Bigger die first", fa: "اول تاس بزرگ‌تر", ar: "النرد الأكبر أولا", es: "Primero el dado mayor",
        tr: "Önce büyük zar", ru: "Сначала большая кость"
    })
    readonly property var autoRoll: ({
        en: "Roll for me", fa: "تاس خودکار", ar: "رمي تلقائي", es: "Tirada automática", tr: "Otomatik zar", ru: "Автобросок"
    })
    readonly property var autoMove: ({
        en: "Auto-move (Plus)", fa: "حرکت خودکار (پلاس)", ar: "حركة تلقائية (بلس)", es: "Jugada automática (Plus)",
        tr: "Otomatik hamle (Plus)", ru: "Автоход (Plus)"
    })
    readonly property var checkers: ({
        en: "My checkers", fa: "مهره‌های من", ar: "أحجاري", es: "Mis fichas", tr: "Pullarım", ru: "Мои шашки"
    })
    readonly property var doNotDisturb: ({
        en: "Do not disturb", fa: "مزاحم نشوید", ar: "عدم الإزعاج", es: "No molestar", tr: "Rahatsız etmeyin", ru: "Не беспокоить"
    })
    readonly property var textChat: ({
        en: "Text chat", fa: "گفتگوی متنی", ar: "الدردشة النصية", es: "Chat de texto", tr: "Yazılı sohbet", ru: "Текстовый чат"
    })
    readonly property var friendRequests: ({
        en: "Friend requests", fa: "درخواست دوستی", ar: "طلبات الصداقة", es: "Solicitudes de amistad",
        tr: "Arkadaşlık istekleri", ru: "Заявки в друзья"
    })
    readonly property var rudeStickers: ({
        en: "Rude stickers", fa: "استیکرهای بی‌ادبانه", ar: "الملصقات الفظة", es: "Pegatinas groseras",
        tr: "Kaba çıkartmalar", ru: "Грубые стикеры"
    })
    readonly property var privacyPolicy: ({
        en: "Privacy policy", fa: "حریم خصوصی", ar: "سياسة الخصوصية", es: "Privacidad", tr: "Gizlilik politikası",
        ru: "Защита данных"
    })

    readonly property var plusExplanation: ({
        en: "Plus members can have a move played for them when it is the only one.",
        fa: "برای مشترکین پلاس، وقتی فقط یک حرکت ممکن باشد خودکار بازی می‌شود.",
        ar: "لمشتركي بلس، تلعب الحركة تلقائيا عندما تكون الوحيدة الممكنة.",
        es: "Con Plus, la jugada se hace sola cuando es la única posible.",
        tr: "Plus üyeleri için tek olası hamle kendiliğinden oynanır.",
        ru: "С подпиской Plus единственный возможный ход делается сам."
    })
}
