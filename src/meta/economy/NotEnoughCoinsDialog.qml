import QtQuick
import Dicehaven
import Dicehaven.Texts

// For a player short of coins once the day's videos are spent: where coins come from, and the daily reward, taken from
// here when it is due and counted down when it is not.
Dialog {
    id: dialog

    // 0 while the backend has not said, 1 counting down, 2 due, 3 taken a moment ago. The view sets both.
    property int phase: 0
    property var countdownWords: ""

    name: "coins"
    width: 1400
    height: 880
    // Clear of the message that says the same in a line, at the foot of the screen.
    anchors.verticalCenterOffset: -90
    title: ({
        en: "Not enough coins", fa: "سکه کافی ندارید", ar: "العملات غير كافية", es: "No tienes suficientes monedas",
        tr: "Yeterli para yok", ru: "Не хватает монет"
    })

    View { type: "NotEnoughCoinsView" }

    Column {
        anchors { top: dialog.body.top; horizontalCenter: parent.horizontalCenter }
        width: dialog.body.width - 120
        spacing: 28

        Paragraph {
            width: parent.width
            size: Theme.bodySize
            words: ({
                en: "The shop sells no coins. They come from:",
                fa: "فروشگاه سکه نمی‌فروشد. سکه از این راه‌ها به دست می‌آید:",
                ar: "المتجر لا يبيع العملات. تأتي العملات من:",
                es: "La tienda no vende monedas. Se consiguen con:",
                tr: "Mağaza para satmaz. Para şuralardan gelir:",
                ru: "Магазин не продаёт монеты. Их дают:"
            })
        }
        NotEnoughCoinsWay {
            width: parent.width
            icon: "envelope"
            words: ({
                en: "The daily reward, once a day", fa: "جایزه روزانه، روزی یک بار", ar: "المكافأة اليومية، مرة كل يوم",
                es: "La recompensa diaria, una vez al día", tr: "Günlük ödül, günde bir kez",
                ru: "Ежедневная награда, раз в день"
            })
        }
        NotEnoughCoinsWay {
            width: parent.width
            icon: "video"
            words: ({
                en: "Five videos a day, on the menu", fa: "روزی پنج ویدیو، در منو", ar: "خمسة فيديوهات يوميًا، في القائمة",
                es: "Cinco vídeos al día, en el menú", tr: "Menüde günde beş video", ru: "Пять видео в день, в меню"
            })
        }
        NotEnoughCoinsWay {
            width: parent.width
            icon: "trophies"
            words: ({
                en: "Wins, against people and the computer", fa: "برد، مقابل بازیکنان و رایانه",
                ar: "الفوز، ضد اللاعبين والحاسوب", es: "Victorias, contra personas y el ordenador",
                tr: "Kazanmak, insanlara ve bilgisayara karşı", ru: "Победы над людьми и компьютером"
            })
        }
    }

    DialogButtons {
        ActionButton {
            name: "coins:reward"
            width: 820
            tone: dialog.phase === 2 ? "brass" : "night"
            icon: dialog.phase === 1 ? "hourglass" : dialog.phase === 3 ? "check" : "envelope"
            words: [CommonTexts.ok, dialog.countdownWords, takeWords, DailyTexts.taken][dialog.phase]
            handler: "OnDailyRewardButtonClicked"

            readonly property var takeWords: ({
                en: "Take the daily reward", fa: "گرفتن جایزه روزانه", ar: "خذ المكافأة اليومية",
                es: "Recoger la recompensa diaria", tr: "Günlük ödülü al", ru: "Забрать ежедневную награду"
            })
        }
    }
}
