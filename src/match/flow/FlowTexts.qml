pragma Singleton
import QtQuick

QtObject {
    readonly property var kinds: ({
        Offline: {
            en: "Against the computer", fa: "بازی با رایانه", ar: "ضد الحاسوب", es: "Contra la máquina",
            tr: "Bilgisayara karşı", ru: "Против компьютера"
        },
        Normal: {
            en: "Online", fa: "آنلاین", ar: "عبر الإنترنت", es: "En línea", tr: "Çevrimiçi", ru: "Онлайн"
        },
        Ranked: {
            en: "Ranked", fa: "لیگ", ar: "مباراة مصنفة", es: "Clasificatoria", tr: "Dereceli",
            ru: "Рейтинговая игра"
        },
        Friends: {
            en: "With a friend", fa: "با دوستان", ar: "مع صديق", es: "Con un amigo", tr: "Arkadaşınla",
            ru: "С другом"
        },
        Turbo: {
            en: "Turbo", fa: "توربو", ar: "سريعة", es: "Turbo", tr: "Turbo", ru: "Турбо"
        },
        Festival: {
            en: "Festival", fa: "فستیوال", ar: "مهرجان", es: "Festival", tr: "Festival", ru: "Фестиваль"
        },
        Spectate: {
            en: "Watch a match", fa: "تماشای بازی", ar: "شاهد مباراة", es: "Ver una partida", tr: "Maç izle",
            ru: "Смотреть партию"
        },
        Custom: {
            en: "Special table", fa: "میز ویژه", ar: "طاولة خاصة", es: "Mesa especial", tr: "Özel masa",
            ru: "Особый стол"
        }
    })

    // The lobby.
    readonly property var entry: ({ en: "Entry", fa: "ورودی", ar: "الدخول", es: "Entrada", tr: "Giriş", ru: "Взнос" })
    readonly property var prize: ({ en: "Prize", fa: "جایزه", ar: "الجائزة", es: "Premio", tr: "Ödül", ru: "Приз" })
    readonly property var cube: ({ en: "Cube", fa: "داو", ar: "المضاعفة", es: "Cubo", tr: "Küp", ru: "Куб" })
    readonly property var play: ({ en: "Play", fa: "بازی", ar: "العب", es: "Jugar", tr: "Oyna", ru: "Играть" })
    readonly property var watch: ({ en: "Watch", fa: "تماشا", ar: "شاهد", es: "Ver", tr: "İzle", ru: "Смотреть" })
    readonly property var turboRules: ({
        en: "Ten seconds a turn, and no undo. Your turn ends with your last move.",
        fa: "هر نوبت ده ثانیه است و برگشت نداری. با آخرین حرکت، نوبتت تمام می‌شود.",
        ar: "عشر ثوان لكل دور، ولا تراجع. ينتهي دورك مع آخر حركة.",
        es: "Diez segundos por turno y sin deshacer. Tu turno termina con tu última jugada.",
        tr: "Her sıra on saniye, geri alma yok. Sıran son hamlenle biter.",
        ru: "Десять секунд на ход, без отмены. Ход заканчивается с последним движением."
    })
    readonly property var doNotShowAgain: ({
        en: "Do not show this again", fa: "دیگر نشان نده", ar: "لا تظهر هذا مجددا", es: "No volver a mostrar",
        tr: "Bir daha gösterme", ru: "Больше не показывать"
    })
    readonly property var leftTitle: ({
        en: "An unfinished match", fa: "بازی نیمه‌تمام", ar: "مباراة لم تكتمل", es: "Partida sin terminar",
        tr: "Yarım kalan maç", ru: "Незаконченная партия"
    })
    readonly property var leftWords: ({
        en: "You left your last match before its end. Please play your matches out: somebody is waiting for your move.",
        fa: "بازی قبلی را نیمه‌کاره رها کردی. لطفا بازی‌ها را تا آخر ادامه بده؛ حریف منتظر حرکت توست.",
        ar: "غادرت مباراتك الأخيرة قبل نهايتها. أكمل مبارياتك من فضلك، فهناك من ينتظر حركتك.",
        es: "Has dejado tu última partida antes del final. Termina tus partidas: alguien espera tu jugada.",
        tr: "Son maçını bitmeden terk ettin. Lütfen maçlarını tamamla: biri hamleni bekliyor.",
        ru: "Вы вышли из прошлой партии до её конца. Доигрывайте партии: соперник ждёт вашего хода."
    })
    readonly property var leftComputerWords: ({
        en: "You left your last match against the computer before its end. Please play your matches out.",
        fa: "بازی قبلی با رایانه را نیمه‌کاره رها کردی. لطفا بازی‌ها را تا آخر ادامه بده.",
        ar: "غادرت مباراتك الأخيرة ضد الحاسوب قبل نهايتها. أكمل مبارياتك من فضلك.",
        es: "Has dejado tu última partida contra la máquina antes del final. Termina tus partidas.",
        tr: "Bilgisayara karşı son maçını bitmeden terk ettin. Lütfen maçlarını tamamla.",
        ru: "Вы вышли из прошлой партии с компьютером до её конца. Доигрывайте партии."
    })

    // The table.
    readonly property var pips: ({ en: "pips", fa: "خانه", ar: "خطوة", es: "pasos", tr: "adım", ru: "пипсы" })
    readonly property var toWin: ({
        en: "to win", fa: "شانس برد", ar: "فرصة الفوز", es: "ganar", tr: "şans", ru: "шанс"
    })
    readonly property var undo: ({ en: "Undo", fa: "برگشت", ar: "تراجع", es: "Deshacer", tr: "Geri al", ru: "Отмена" })
    readonly property var done: ({ en: "Done", fa: "تمام", ar: "تم", es: "Listo", tr: "Bitti", ru: "Готово" })
    readonly property var noMove: ({
        en: "No move is possible", fa: "حرکتی ممکن نیست", ar: "لا توجد حركة ممكنة", es: "No hay jugada posible",
        tr: "Oynanacak hamle yok", ru: "Нет возможных ходов"
    })

    // The cube.
    readonly property var doubleUp: ({ en: "Double", fa: "داو", ar: "ضاعف", es: "Doblar", tr: "Katla", ru: "Удвоить" })
    readonly property var offerTitle: ({
        en: "Double the stake?", fa: "داو می‌دهی؟", ar: "هل تضاعف الرهان؟", es: "¿Doblar la apuesta?",
        tr: "Bahis katlansın mı?", ru: "Удвоить ставку?"
    })
    readonly property var offerWords: ({
        en: "If your rival takes, each of you pays the stake once more and the prize doubles. If they drop, you win.",
        fa: "اگر حریف قبول کند، هر دو دوباره مبلغ را می‌پردازید و جایزه دو برابر می‌شود. اگر رد کند، تو برنده‌ای.",
        ar: "إن قبل منافسك دفع كل منكما الرهان مرة أخرى وتضاعفت الجائزة. وإن رفض فزت أنت.",
        es: "Si tu rival acepta, ambos pagáis la apuesta otra vez y el premio se duplica. Si abandona, ganas tú.",
        tr: "Rakibin kabul ederse ikiniz de bahsi yeniden öder, ödül ikiye katlanır. Çekilirse sen kazanırsın.",
        ru: "Если соперник примет, оба вносят ставку ещё раз и приз удваивается. Если откажется, победа ваша."
    })
    readonly property var askedTitle: ({
        en: "Your rival doubles", fa: "حریف داو داد", ar: "منافسك يضاعف", es: "Tu rival dobla",
        tr: "Rakibin katlıyor", ru: "Соперник удваивает"
    })
    readonly property var askedWords: ({
        en: "Take, and pay the stake once more for twice the prize. Or drop, and lose the match.",
        fa: "قبول کن و برای جایزه دو برابر دوباره مبلغ را بپرداز، یا رد کن و بازی را واگذار کن.",
        ar: "اقبل وادفع الرهان مرة أخرى مقابل ضعف الجائزة، أو ارفض واخسر المباراة.",
        es: "Acepta y paga la apuesta otra vez por el doble de premio, o abandona y pierde la partida.",
        tr: "Kabul et ve iki kat ödül için bahsi yeniden öde ya da çekil ve maçı kaybet.",
        ru: "Примите и внесите ставку ещё раз ради двойного приза или откажитесь и проиграйте."
    })
    readonly property var take: ({ en: "Take", fa: "قبول", ar: "أقبل", es: "Aceptar", tr: "Kabul", ru: "Принять" })
    readonly property var drop: ({ en: "Drop", fa: "رد", ar: "أرفض", es: "Abandonar", tr: "Çekil", ru: "Сдаться" })

    // The result.
    readonly property var won: ({
        en: "You won!", fa: "بردی!", ar: "لقد فزت!", es: "¡Has ganado!", tr: "Kazandın!", ru: "Победа!"
    })
    readonly property var lost: ({
        en: "You lost", fa: "باختی", ar: "لقد خسرت", es: "Has perdido", tr: "Kaybettin", ru: "Поражение"
    })
    readonly property var normalWin: ({
        en: "Single game", fa: "بازی معمولی", ar: "لعبة عادية", es: "Partida simple", tr: "Tek oyun",
        ru: "Обычная партия"
    })
    readonly property var gammon: ({ en: "Gammon", fa: "مارس", ar: "مارس", es: "Gammon", tr: "Mars", ru: "Марс" })
    readonly property var backgammon: ({
        en: "Backgammon", fa: "سگ مارس", ar: "مارس مضاعف", es: "Backgammon", tr: "Katmerli mars", ru: "Кокс"
    })
    readonly property var menu: ({ en: "Menu", fa: "منو", ar: "القائمة", es: "Menú", tr: "Menü", ru: "Меню" })
    readonly property var newMatch: ({
        en: "New match", fa: "بازی جدید", ar: "مباراة جديدة", es: "Nueva partida", tr: "Yeni maç", ru: "Новая партия"
    })
    readonly property var rematch: ({
        en: "Rematch", fa: "بازی مجدد", ar: "مباراة العودة", es: "Revancha", tr: "Rövanş", ru: "Реванш"
    })
    readonly property var rematchSent: ({
        en: "Waiting for your rival to answer…", fa: "منتظر پاسخ حریف…", ar: "بانتظار رد منافسك…",
        es: "Esperando la respuesta de tu rival…", tr: "Rakibinin yanıtı bekleniyor…",
        ru: "Ждём ответа соперника…"
    })
    readonly property var rematchAsked: ({
        en: "Your rival wants to play again.", fa: "حریف یک دست دیگر می‌خواهد.", ar: "منافسك يريد اللعب مجددا.",
        es: "Tu rival quiere jugar otra vez.", tr: "Rakibin tekrar oynamak istiyor.",
        ru: "Соперник хочет сыграть ещё раз."
    })
    readonly property var haveToGo: ({
        en: "I have to go", fa: "باید بروم", ar: "يجب أن أذهب", es: "Tengo que irme", tr: "Gitmem gerek",
        ru: "Мне пора"
    })
    readonly property var settingUp: ({
        en: "Setting up the board…", fa: "در حال چیدن مهره ها…", ar: "جار ترتيب الأحجار…",
        es: "Colocando las fichas…", tr: "Pullar diziliyor…", ru: "Расставляем шашки…"
    })
}
