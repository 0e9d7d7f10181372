pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Your language?", fa: "زبان شما؟", ar: "لغتك؟", es: "¿Tu idioma?", tr: "Dilin hangisi?", ru: "Ваш язык?"
    })
    readonly property var arabic: ({
        en: "The game can be played in Arabic. You can change it later in Settings.",
        fa: "بازی را می‌توان به عربی انجام داد. بعدا در تنظیمات هم می‌توانید آن را عوض کنید.",
        ar: "يمكن لعب اللعبة بالعربية. يمكنك تغيير ذلك لاحقا من الإعدادات.",
        es: "El juego está también en árabe. Puedes cambiarlo luego en Ajustes.",
        tr: "Oyun Arapça da oynanabilir. Bunu sonra Ayarlar'dan değiştirebilirsin.",
        ru: "В игру можно играть на арабском. Язык можно сменить в настройках."
    })
    readonly property var russian: ({
        en: "The game can be played in Russian. You can change it later in Settings.",
        fa: "بازی را می‌توان به روسی انجام داد. بعدا در تنظیمات هم می‌توانید آن را عوض کنید.",
        ar: "يمكن لعب اللعبة بالروسية. يمكنك تغيير ذلك لاحقا من الإعدادات.",
        es: "El juego está también en ruso. Puedes cambiarlo luego en Ajustes.",
        tr: "Oyun Rusça da oynanabilir. Bunu sonra Ayarlar'dan değiştirebilirsin.",
        ru: "В игру можно играть на русском. Язык можно сменить в настройках."
    })
    readonly property var turkish: ({
        en: "The game can be played in Turkish. You can change it later in Settings.",
        fa: "بازی را می‌توان به ترکی انجام داد. بعدا در تنظیمات هم می‌توانید آن را عوض کنید.",
        ar: "يمكن لعب اللعبة بالتركية. يمكنك تغيير ذلك لاحقا من الإعدادات.",
        es: "El juego está también en turco. Puedes cambiarlo luego en Ajustes.",
        tr: "Oyun Türkçe de oynanabilir. Bunu sonra Ayarlar'dan değiştirebilirsin.",
        ru: "В игру можно играть на турецком. Язык можно сменить в настройках."
    })
    readonly property var later: ({ en: "Not now", fa: "فعلا نه", ar: "ليس الآن", es: "Ahora no", tr: "Şimdi değil", ru: "Не сейчас" })
    readonly property var doNotAskAgain: ({
        en: "Don't ask again", fa: "دیگر نپرس", ar: "لا تسأل مرة أخرى", es: "No volver a preguntar", tr: "Bir daha sorma",
        ru: "Больше не спрашивать"
    })
}
