pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({ en: "Be friends?", fa: "دوست شویم؟", ar: "هل نصبح أصدقاء؟", es: "¿Amigos?", tr: "Arkadaş olalım mı?", ru: "Дружим?" })
    readonly property var question: ({
        en: "Your rival asks to be your friend. Friends see when the other is online, chat and invite each other to play.",
        fa: "حریف می‌خواهد با شما دوست شود. دوستان می‌بینند دیگری کی آنلاین است، با هم گفتگو می‌کنند و یکدیگر را به بازی دعوت می‌کنند.",
        ar: "يطلب خصمك صداقتك. يرى الأصدقاء متى يكون الآخر متصلًا، ويتحادثون ويدعو بعضهم بعضًا للعب.",
        es: "Tu rival quiere ser tu amigo. Los amigos ven cuándo el otro está conectado, chatean y se invitan a jugar.",
        tr: "Rakibin arkadaşın olmak istiyor. Arkadaşlar birbirinin ne zaman çevrimiçi olduğunu görür, sohbet eder ve birbirini oyuna davet eder.",
        ru: "Соперник хочет стать вашим другом. Друзья видят, когда другой в сети, переписываются и зовут друг друга играть."
    })
    readonly property var accept: ({ en: "Be friends", fa: "دوست شویم", ar: "لنكن أصدقاء", es: "Seamos amigos", tr: "Arkadaş olalım", ru: "Дружить" })
    readonly property var decline: ({ en: "Not now", fa: "حالا نه", ar: "ليس الآن", es: "Ahora no", tr: "Şimdi değil", ru: "Не сейчас" })
}
