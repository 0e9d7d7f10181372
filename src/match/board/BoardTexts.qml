pragma Singleton
import QtQuick

QtObject {
    readonly property var roll: ({ en: "Roll", fa: "بریز", ar: "ارمِ", es: "Tirar", tr: "Zar at", ru: "Бросок" })
    readonly property var leaveTitle: ({
        en: "Leave the match?", fa: "از بازی بیرون می‌روی؟", ar: "مغادرة المباراة؟", es: "¿Abandonar la partida?",
        tr: "Maçtan çıkılsın mı?", ru: "Выйти из партии?"
    })
    readonly property var leaveQuestion: ({
        en: "If you leave now, your opponent wins.", fa: "اگر الان بروی، حریفت برنده می‌شود.",
        ar: "إذا غادرت الآن فسيفوز خصمك.", es: "Si te vas ahora, gana tu rival.",
        tr: "Şimdi çıkarsan rakibin kazanır.", ru: "Если выйти сейчас, победит соперник."
    })
    readonly property var leave: ({ en: "Leave", fa: "خروج", ar: "مغادرة", es: "Salir", tr: "Çık", ru: "Выйти" })
    readonly property var stay: ({ en: "Play on", fa: "ادامه بازی", ar: "تابع اللعب", es: "Seguir", tr: "Devam et", ru: "Остаться" })
}
