pragma Singleton
import QtQuick

QtObject {
    readonly property var writeHint: ({ en: "Write a message…", fa: "پیامی بنویسید…", ar: "اكتب رسالة…", es: "Escribe un mensaje…", tr: "Bir mesaj yaz…", ru: "Напишите сообщение…" })
    readonly property var lineFromStranger: ({ en: "A message from someone who is not your friend:", fa: "پیامی از کسی که دوست شما نیست:", ar: "رسالة من شخص ليس صديقك:", es: "Un mensaje de alguien que no es tu amigo:", tr: "Arkadaşın olmayan birinden mesaj:", ru: "Сообщение от того, кто не в ваших друзьях:" })
    readonly property var noLines: ({ en: "No messages yet", fa: "هنوز پیامی نیست", ar: "لا رسائل بعد", es: "Aún no hay mensajes", tr: "Henüz mesaj yok", ru: "Сообщений пока нет" })
    readonly property var befriend: ({ en: "Add friend", fa: "افزودن دوست", ar: "أضف صديقًا", es: "Añadir amigo", tr: "Arkadaş ekle", ru: "В друзья" })
}
