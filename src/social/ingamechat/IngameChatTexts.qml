pragma Singleton
import QtQuick

QtObject {
    readonly property var chat: ({ en: "Chat", fa: "گفتگو", ar: "الدردشة", es: "Chat", tr: "Sohbet", ru: "Чат" })
    readonly property var settings: ({ en: "Settings", fa: "تنظیمات", ar: "الإعدادات", es: "Ajustes", tr: "Ayarlar", ru: "Настройки" })
    readonly property var hint: ({ en: "Say something…", fa: "چیزی بگویید…", ar: "قل شيئًا…", es: "Di algo…", tr: "Bir şey söyle…", ru: "Скажите что-нибудь…" })
    readonly property var empty: ({
        en: "No words yet. Be kind: your rival reads every line.", fa: "هنوز حرفی نزده‌اید. مهربان باشید: حریف هر خط را می‌خواند.",
        ar: "لا كلام بعد. كن لطيفًا: خصمك يقرأ كل سطر.", es: "Aún no hay mensajes. Sé amable: tu rival lee cada línea.",
        tr: "Henüz söz yok. Nazik ol: rakibin her satırı okur.", ru: "Пока ни слова. Будьте вежливы: соперник читает каждую строку."
    })
    readonly property var opponentOpen: ({
        en: "Your rival can read you", fa: "حریف پیام‌های شما را می‌بیند", ar: "خصمك يقرأ رسائلك",
        es: "Tu rival puede leerte", tr: "Rakibin mesajlarını görür", ru: "Соперник видит ваши сообщения"
    })
    readonly property var opponentMuted: ({
        en: "Your rival has muted the chat", fa: "حریف گفتگو را بی‌صدا کرده است", ar: "كتم خصمك الدردشة",
        es: "Tu rival ha silenciado el chat", tr: "Rakibin sohbeti sessize aldı", ru: "Соперник отключил чат"
    })
    readonly property var opponentBarred: ({
        en: "Your rival is barred from chat", fa: "حریف از گفتگو محروم است", ar: "خصمك ممنوع من الدردشة",
        es: "Tu rival tiene prohibido chatear", tr: "Rakibinin sohbeti yasaklı", ru: "Сопернику запрещён чат"
    })
    readonly property var opponentBarredWhy: ({
        en: "Other players reported your rival's chat, or a moderator barred it. Nothing they type reaches you.",
        fa: "بازیکنان دیگر گفتگوی حریف را گزارش کرده‌اند یا یک ناظر آن را بسته است. چیزی که می‌نویسد به شما نمی‌رسد.",
        ar: "أبلغ لاعبون آخرون عن دردشة خصمك أو منعها مشرف. لا يصلك شيء مما يكتبه.",
        es: "Otros jugadores denunciaron el chat de tu rival o un moderador lo prohibió. Nada de lo que escriba te llega.",
        tr: "Başka oyuncular rakibinin sohbetini bildirdi ya da bir moderatör yasakladı. Yazdıkları sana ulaşmaz.",
        ru: "Другие игроки пожаловались на чат соперника или его запретил модератор. Его сообщения до вас не дойдут."
    })
    readonly property var barred: ({
        en: "You are barred from chat", fa: "شما از گفتگو محروم هستید", ar: "أنت ممنوع من الدردشة",
        es: "Tienes prohibido chatear", tr: "Sohbetin yasaklandı", ru: "Вам запрещён чат"
    })
    readonly property var barredWhy: ({
        en: "Other players reported what you wrote, or a moderator barred your chat. You can still play and send stickers.",
        fa: "بازیکنان دیگر نوشته‌های شما را گزارش کرده‌اند یا یک ناظر گفتگوی شما را بسته است. هنوز می‌توانید بازی کنید و استیکر بفرستید.",
        ar: "أبلغ لاعبون آخرون عمّا كتبته أو منع مشرف دردشتك. ما زال بإمكانك اللعب وإرسال الملصقات.",
        es: "Otros jugadores denunciaron lo que escribiste o un moderador prohibió tu chat. Aún puedes jugar y enviar pegatinas.",
        tr: "Başka oyuncular yazdıklarını bildirdi ya da bir moderatör sohbetini yasakladı. Yine de oynayabilir ve çıkartma gönderebilirsin.",
        ru: "Другие игроки пожаловались на ваши сообщения или модератор запретил вам чат. Вы всё ещё можете играть и отправлять стикеры."
    })
    readonly property var textChatOff: ({
        en: "Text chat is off. Switch it on under Settings to read and write lines.",
        fa: "گفتگوی متنی خاموش است. برای خواندن و نوشتن، آن را در تنظیمات روشن کنید.",
        ar: "الدردشة النصية متوقفة. شغّلها من الإعدادات لتقرأ وتكتب.",
        es: "El chat de texto está desactivado. Actívalo en Ajustes para leer y escribir.",
        tr: "Yazılı sohbet kapalı. Okuyup yazmak için Ayarlar'dan aç.",
        ru: "Текстовый чат выключен. Включите его в настройках, чтобы читать и писать."
    })
    readonly property var report: ({ en: "Report", fa: "گزارش", ar: "إبلاغ", es: "Denunciar", tr: "Bildir", ru: "Жалоба" })
    readonly property var reported: ({ en: "Reported", fa: "گزارش شد", ar: "تم الإبلاغ", es: "Denunciado", tr: "Bildirildi", ru: "Отправлена" })
    readonly property var youMuted: ({
        en: "You muted the chat", fa: "گفتگو را بی‌صدا کردید", ar: "كتمت الدردشة",
        es: "Silenciaste el chat", tr: "Sohbeti sessize aldın", ru: "Вы отключили чат"
    })
    readonly property var youUnmuted: ({
        en: "You opened the chat", fa: "گفتگو را باز کردید", ar: "فتحت الدردشة",
        es: "Abriste el chat", tr: "Sohbeti açtın", ru: "Вы включили чат"
    })
    readonly property var rivalUnmuted: ({
        en: "Your rival opened the chat", fa: "حریف گفتگو را باز کرد", ar: "فتح خصمك الدردشة",
        es: "Tu rival abrió el chat", tr: "Rakibin sohbeti açtı", ru: "Соперник включил чат"
    })
}
