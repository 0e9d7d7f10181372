pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Profile", fa: "پروفایل", ar: "الملف الشخصي", es: "Perfil", tr: "Profil", ru: "Профиль"
    })
    readonly property var details: ({
        en: "About me", fa: "درباره من", ar: "نبذة عني", es: "Sobre mí", tr: "Hakkımda", ru: "Обо мне"
    })
    readonly property var statistics: ({
        en: "Statistics", fa: "آمار", ar: "الإحصائيات", es: "Estadísticas", tr: "İstatistikler", ru: "Статистика"
    })
    readonly property var name: ({ en: "Name", fa: "نام", ar: "الاسم", es: "Nombre", tr: "İsim", ru: "Имя" })
    readonly property var nameHint: ({
        en: "Your name", fa: "نام شما", ar: "اسمك", es: "Tu nombre", tr: "Adın", ru: "Ваше имя"
    })
    readonly property var email: ({
        en: "E-mail", fa: "ایمیل", ar: "البريد", es: "Correo", tr: "E-posta", ru: "Эл. почта"
    })
    readonly property var emailHint: ({
        en: "Your e-mail address", fa: "نشانی ایمیل شما", ar: "بريدك الإلكتروني", es: "Tu correo electrónico",
        tr: "E-posta adresin", ru: "Ваш адрес эл. почты"
    })
    readonly property var wrongEmail: ({
        en: "That is not an e-mail address", fa: "این نشانی ایمیل درست نیست", ar: "هذا ليس بريدا إلكترونيا صحيحا",
        es: "Ese correo no es válido", tr: "Bu geçerli bir e-posta değil", ru: "Это не адрес эл. почты"
    })
    readonly property var gender: ({ en: "I am", fa: "جنسیت", ar: "الجنس", es: "Soy", tr: "Cinsiyet", ru: "Пол" })
    readonly property var male: ({ en: "A man", fa: "مرد", ar: "رجل", es: "Hombre", tr: "Erkek", ru: "Мужской" })
    readonly property var female: ({ en: "A woman", fa: "زن", ar: "امرأة", es: "Mujer", tr: "Kadın", ru: "Женский" })
    readonly property var country: ({ en: "Country", fa: "کشور", ar: "البلد", es: "País", tr: "Ülke", ru: "Страна" })
    readonly property var province: ({
        en: "Province", fa: "استان", ar: "المحافظة", es: "Provincia", tr: "Eyalet", ru: "Провинция"
    })
    readonly property var unknown: ({
        en: "Not known yet", fa: "هنوز معلوم نیست", ar: "غير معروف بعد", es: "Aún no se sabe", tr: "Henüz bilinmiyor",
        ru: "Пока неизвестна"
    })
    readonly property var playerId: ({
        en: "Player ID", fa: "شناسه بازیکن", ar: "معرف اللاعب", es: "ID de jugador", tr: "Oyuncu kimliği",
        ru: "ID игрока"
    })
    readonly property var notConnected: ({
        en: "Not connected", fa: "متصل نیست", ar: "غير متصل", es: "Sin conexión", tr: "Bağlı değil",
        ru: "Нет подключения"
    })
    readonly property var copied: ({
        en: "Copied", fa: "کپی شد", ar: "تم النسخ", es: "Copiado", tr: "Kopyalandı", ru: "Скопировано"
    })
    readonly property var changeName: ({
        en: "Change name", fa: "تغییر نام", ar: "تغيير الاسم", es: "Cambiar nombre", tr: "Adını değiştir",
        ru: "Сменить имя"
    })
    readonly property var chooseName: ({
        en: "Choose a name", fa: "یک نام انتخاب کن", ar: "اختر اسما", es: "Elige un nombre", tr: "Bir isim seç",
        ru: "Выберите имя"
    })
    readonly property var save: ({ en: "Save", fa: "ذخیره", ar: "حفظ", es: "Guardar", tr: "Kaydet", ru: "Сохранить" })
    readonly property var nameRule: ({
        en: "What shall the other players call you? Use English, Persian or Arabic letters, digits and spaces.",
        fa: "بقیه بازیکن‌ها تو را چه صدا بزنند؟ از حروف فارسی، عربی یا انگلیسی، عدد و فاصله استفاده کن.",
        ar: "بماذا يناديك اللاعبون؟ استخدم الحروف العربية أو الفارسية أو الإنجليزية والأرقام والمسافات.",
        es: "¿Cómo te llamarán los demás? Usa letras sin acentos, cifras y espacios.",
        tr: "Diğer oyuncular sana ne desin? İngilizce harf, rakam ve boşluk kullan.",
        ru: "Как вас называть другим игрокам? Используйте латинские буквы, цифры и пробелы."
    })
    readonly property var nameRefused: ({
        en: "You need a new name to play on. Use English, Persian or Arabic letters, digits and spaces.",
        fa: "برای ادامه بازی به نام تازه‌ای نیاز داری. از حروف فارسی، عربی یا انگلیسی، عدد و فاصله استفاده کن.",
        ar: "تحتاج إلى اسم جديد لمتابعة اللعب. استخدم الحروف العربية أو الفارسية أو الإنجليزية والأرقام والمسافات.",
        es: "Necesitas otro nombre para seguir jugando. Usa letras sin acentos, cifras y espacios.",
        tr: "Devam etmek için yeni bir isim gerekli. İngilizce harf, rakam ve boşluk kullan.",
        ru: "Чтобы играть дальше, нужно новое имя. Используйте латинские буквы, цифры и пробелы."
    })
    readonly property var renamed: ({
        en: "Pleased to meet you!", fa: "خوشبختم!", ar: "تشرفنا!", es: "¡Mucho gusto!", tr: "Memnun oldum!",
        ru: "Приятно познакомиться!"
    })
    readonly property var renamedNote: ({
        en: "Your name has been changed.", fa: "نام شما تغییر کرد.", ar: "تم تغيير اسمك.",
        es: "Tu nombre se ha cambiado.", tr: "İsmin değiştirildi.", ru: "Ваше имя изменено."
    })

    // Of Iran. A province is stored and sent as its place in this list.
    readonly property var provinces: [
        ["Tehran", "تهران"], ["Alborz", "البرز"], ["Ardabil", "اردبیل"], ["Bushehr", "بوشهر"],
        ["Chaharmahal and Bakhtiari", "چهارمحال و بختیاری"], ["East Azerbaijan", "آذربایجان شرقی"], ["Fars", "فارس"],
        ["Gilan", "گیلان"], ["Golestan", "گلستان"], ["Hamadan", "همدان"], ["Hormozgan", "هرمزگان"], ["Ilam", "ایلام"],
        ["Isfahan", "اصفهان"], ["Kerman", "کرمان"], ["Kermanshah", "کرمانشاه"], ["Khuzestan", "خوزستان"],
        ["Kohgiluyeh and Boyer-Ahmad", "کهگیلویه و بویراحمد"], ["Kurdistan", "کردستان"], ["Lorestan", "لرستان"],
        ["Markazi", "مرکزی"], ["Mazandaran", "مازندران"], ["North Khorasan", "خراسان شمالی"], ["Qazvin", "قزوین"],
        ["Qom", "قم"], ["Razavi Khorasan", "خراسان رضوی"], ["Semnan", "سمنان"],
        ["Sistan and Baluchestan", "سیستان و بلوچستان"], ["South Khorasan", "خراسان جنوبی"],
        ["West Azerbaijan", "آذربایجان غربی"], ["Yazd", "یزد"], ["Zanjan", "زنجان"]
    ].map(([latin, persian]) => ({ en: latin, fa: persian, ar: persian, es: latin, tr: latin, ru: latin }))
}
