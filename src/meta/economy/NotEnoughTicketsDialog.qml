import QtQuick
import Dicehaven

MessageDialog {
    id: dialog

    name: "tickets"
    height: 950
    title: ({
        en: "Not enough tickets", fa: "بلیت کافی ندارید", ar: "التذاكر غير كافية", es: "No tienes suficientes boletos",
        tr: "Yeterli bilet yok", ru: "Не хватает билетов"
    })
    words: ({
        en: "Ranked tables take tickets. Win them against the computer or at the ordinary online tables.",
        fa: "ورود به میزهای رتبه‌ای بلیت می‌خواهد. با بردن از رایانه یا در میزهای آنلاین معمولی بلیت بگیرید.",
        ar: "الطاولات المصنّفة تتطلب تذاكر. اربحها ضد الحاسوب أو على الطاولات العادية عبر الإنترنت.",
        es: "Las mesas clasificatorias piden boletos. Gánalos contra el ordenador o en las mesas en línea normales.",
        tr: "Dereceli masalar bilet ister. Bilgisayara karşı ya da normal çevrimiçi masalarda kazanabilirsin.",
        ru: "Для рейтинговых столов нужны билеты. Выиграйте их у компьютера или за обычными онлайн-столами."
    })
    message.anchors.topMargin: 220

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: dialog.body.y; width: 220; height: 220; sprite: "ui/ticket" }
}
