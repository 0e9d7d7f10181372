pragma Singleton
import QtQuick

QtObject {
    readonly property var welcome: ({
        en: "Welcome, traveller", fa: "خوش آمدی، مسافر", ar: "أهلا بك أيها المسافر", es: "Te damos la bienvenida",
        tr: "Hoş geldin, yolcu", ru: "Добро пожаловать"
    })
    readonly property var greeting: ({
        en: "I am Karim, and this is my tea house. While the tea brews, tell me how you like to play.",
        fa: "من کریم هستم و اینجا چایخانه من است. تا چای دم بکشد، بگو دوست داری چطور بازی کنی.",
        ar: "أنا كريم، وهذا مقهاي. ريثما يجهز الشاي، أخبرني كيف تحب أن تلعب.",
        es: "Soy Karim y esta es mi casa de té. Mientras reposa el té, cuéntame cómo te gusta jugar.",
        tr: "Ben Kerim, burası da benim çayhanem. Çay demlenirken nasıl oynamayı sevdiğini anlat.",
        ru: "Я Карим, а это моя чайхана. Пока заваривается чай, расскажите, как вы любите играть."
    })
    readonly property var biggerDieQuestion: ({
        en: "When you tap a checker, shall it move by the bigger die first?",
        fa: "وقتی روی مهره می‌زنی، اول با تاس بزرگ‌تر حرکت کند؟",
        ar: "عندما تلمس حجرا، هل يتحرك بالنرد الأكبر أولا؟",
        es: "Al tocar una ficha, ¿quieres que avance primero con el dado mayor?",
        tr: "Bir pula dokunduğunda önce büyük zarla mı ilerlesin?",
        ru: "Ходить сначала большей костью, когда вы касаетесь шашки?"
    })
    readonly property var textChatQuestion: ({
        en: "Would you like to get messages from your opponents during a match?",
        fa: "دوست داری هنگام بازی پیام‌های حریف را ببینی؟",
        ar: "هل تود تلقي رسائل من خصومك أثناء المباراة؟",
        es: "¿Quieres recibir mensajes de tus rivales durante la partida?",
        tr: "Maç sırasında rakiplerinden mesaj almak ister misin?",
        ru: "Хотите получать сообщения от соперников во время партии?"
    })
    readonly property var colorQuestion: ({
        en: "Which checkers will be yours?", fa: "با کدام مهره‌ها بازی می‌کنی؟", ar: "أي الأحجار تختار؟",
        es: "¿Qué fichas prefieres?", tr: "Hangi pullar senin olsun?", ru: "Какими шашками будете играть?"
    })
    readonly property var white: ({ en: "White", fa: "سفید", ar: "الأبيض", es: "Blancas", tr: "Beyaz", ru: "Белые" })
    readonly property var black: ({ en: "Black", fa: "سیاه", ar: "الأسود", es: "Negras", tr: "Siyah", ru: "Чёрные" })
    readonly property var portraitQuestion: ({
        en: "Who is joining us tonight?", fa: "مهمان امشب ما کیست؟", ar: "من ضيفنا الليلة؟",
        es: "¿Quién nos acompaña esta noche?", tr: "Bu akşamki konuğumuz kim?", ru: "Кто сегодня у нас в гостях?"
    })
    readonly property var man: ({ en: "Man", fa: "آقا", ar: "رجل", es: "Hombre", tr: "Erkek", ru: "Мужчина" })
    readonly property var woman: ({ en: "Woman", fa: "خانم", ar: "امرأة", es: "Mujer", tr: "Kadın", ru: "Женщина" })
    readonly property var tablesTitle: ({
        en: "Take any seat", fa: "هر جا دوست داری بنشین", ar: "اجلس حيث تشاء", es: "Siéntate donde quieras",
        tr: "Dilediğin yere otur", ru: "Садитесь, где нравится"
    })
    readonly property var tables: ({
        en: "Practise against the computer for free, or stake your coins against players from all over the world. You can change your answers in the settings.",
        fa: "رایگان با رایانه تمرین کن، یا با بازیکنان سراسر دنیا سر سکه بازی کن. پاسخ‌هایت را می‌توانی در تنظیمات عوض کنی.",
        ar: "تدرب مجانا ضد الحاسوب، أو العب بعملاتك ضد لاعبين من كل أنحاء العالم. يمكنك تغيير إجاباتك من الإعدادات.",
        es: "Practica gratis contra el ordenador o juégate tus monedas con gente de todo el mundo. Puedes cambiar tus respuestas en los ajustes.",
        tr: "Bilgisayara karşı ücretsiz alıştırma yap ya da dünyanın dört bir yanından oyuncularla altınına oyna. Yanıtlarını ayarlardan değiştirebilirsin.",
        ru: "Тренируйтесь с компьютером бесплатно или играйте на монеты с людьми со всего света. Свои ответы можно изменить в настройках."
    })
    readonly property var readyTitle: ({
        en: "The tea is ready", fa: "چای آماده است", ar: "الشاي جاهز", es: "El té está listo", tr: "Çay hazır", ru: "Чай готов"
    })
    readonly property var ready: ({
        en: "And so is your table. May the dice be kind!",
        fa: "میزت هم آماده است. تاس یارت باشد!",
        ar: "وطاولتك جاهزة أيضا. ليكن النرد حليفك!",
        es: "Y tu mesa también. ¡Que los dados te sonrían!",
        tr: "Masan da öyle. Zarın bol olsun!",
        ru: "И ваш стол тоже. Пусть кости будут к вам добры!"
    })
    readonly property var play: ({ en: "Let's play", fa: "بزن بریم", ar: "هيا نلعب", es: "¡A jugar!", tr: "Haydi oynayalım", ru: "Играть" })

    readonly property var patchNotesTitle: ({
        en: "What's new", fa: "تازه‌ها", ar: "ما الجديد", es: "Novedades", tr: "Yenilikler", ru: "Что нового"
    })
    readonly property var patchNotes: ({
        en: "The tea house has opened its doors: tables online and against the computer, ranked play, and boards, checkers and dice to collect.",
        fa: "درهای چایخانه باز شد: میزهای آنلاین و بازی با رایانه، بازی رده‌بندی، و تخته و مهره و تاس برای کلکسیون تو.",
        ar: "فتح المقهى أبوابه: طاولات عبر الإنترنت وضد الحاسوب، ومباريات مصنفة، وألواح وأحجار ونرد لتجمعها.",
        es: "La casa de té abre sus puertas: mesas en línea y contra el ordenador, partidas clasificatorias, y tableros, fichas y dados para coleccionar.",
        tr: "Çayhane kapılarını açtı: çevrimiçi ve bilgisayara karşı masalar, dereceli maçlar, biriktirilecek tahtalar, pullar ve zarlar.",
        ru: "Чайхана открыла двери: игра по сети и с компьютером, рейтинговые партии, а также доски, шашки и кости для коллекции."
    })
}
