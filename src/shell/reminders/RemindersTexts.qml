pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Waiting for you", fa: "منتظر شماست", ar: "بانتظارك",
        es: "Te espera", tr: "Seni bekliyor", ru: "Ждёт вас" })
    readonly property var nothingWaits: ({
        en: "Nothing is waiting for you. Enjoy your game!", fa: "چیزی منتظر شما نیست. از بازی لذت ببرید!",
        ar: "لا شيء بانتظارك. استمتع بلعبتك!", es: "No te espera nada. ¡Disfruta de la partida!",
        tr: "Seni bekleyen bir şey yok. İyi oyunlar!", ru: "Вас ничего не ждёт. Приятной игры!" })
}
