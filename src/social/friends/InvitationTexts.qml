pragma Singleton
import QtQuick

QtObject {
    readonly property var sentTitle: ({ en: "Invitation sent to", fa: "دعوت فرستاده شد برای", ar: "أُرسلت الدعوة إلى", es: "Invitación enviada a", tr: "Davet gönderildi:", ru: "Приглашение отправлено" })
    readonly property var waiting: ({ en: "Waiting for your friend to answer…", fa: "در انتظار پاسخ دوستتان…", ar: "في انتظار رد صديقك…", es: "Esperando la respuesta de tu amigo…", tr: "Arkadaşının yanıtı bekleniyor…", ru: "Ждём ответа друга…" })
    readonly property var invitesYou: ({ en: "invites you to a match at the Veranda.", fa: "شما را به یک بازی در ایوان دعوت می‌کند.", ar: "يدعوك إلى مباراة في الإيوان.", es: "te invita a una partida en la Veranda.", tr: "seni Veranda'da bir maça davet ediyor.", ru: "приглашает вас сыграть на Веранде." })
    readonly property var accept: ({ en: "Play", fa: "بازی", ar: "العب", es: "Jugar", tr: "Oyna", ru: "Играть" })
    readonly property var decline: ({ en: "Not now", fa: "الان نه", ar: "ليس الآن", es: "Ahora no", tr: "Şimdi değil", ru: "Не сейчас" })
    readonly property var declinedTitle: ({ en: "Invitation declined", fa: "دعوت رد شد", ar: "رُفضت الدعوة", es: "Invitación rechazada", tr: "Davet reddedildi", ru: "Приглашение отклонено" })
    readonly property var declined: ({ en: "Your friend can't play just now.", fa: "دوستتان الان نمی‌تواند بازی کند.", ar: "لا يستطيع صديقك اللعب الآن.", es: "Tu amigo no puede jugar ahora.", tr: "Arkadaşın şu an oynayamıyor.", ru: "Ваш друг сейчас не может играть." })
    readonly property var busyTitle: ({ en: "Your friend is busy", fa: "دوستتان مشغول است", ar: "صديقك مشغول", es: "Tu amigo está ocupado", tr: "Arkadaşın meşgul", ru: "Ваш друг занят" })
    readonly property var busy: ({ en: "Your friend is in a match or looking for one. Try again later.", fa: "دوستتان در حال بازی یا جستجوی حریف است. بعدا دوباره امتحان کنید.", ar: "صديقك في مباراة أو يبحث عن واحدة. حاول لاحقًا.", es: "Tu amigo está en una partida o buscando una. Inténtalo más tarde.", tr: "Arkadaşın bir maçta ya da maç arıyor. Daha sonra tekrar dene.", ru: "Ваш друг в матче или ищет соперника. Попробуйте позже." })
}
