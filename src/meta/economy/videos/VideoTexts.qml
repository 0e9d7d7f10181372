pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Videos for rewards", fa: "ویدیو و جایزه", ar: "فيديوهات بمكافآت", es: "Vídeos con premio",
        tr: "Ödüllü videolar", ru: "Видео за награды"
    })
    readonly property var howItGoes: ({
        en: "Watch a short video for each reward, one after another. The rewards change every day.",
        fa: "برای هر جایزه یک ویدیوی کوتاه ببینید، یکی پس از دیگری. جایزه‌ها هر روز عوض می‌شوند.",
        ar: "شاهد فيديو قصيرًا لكل مكافأة، واحدة تلو الأخرى. تتغير المكافآت كل يوم.",
        es: "Mira un vídeo corto por cada premio, uno tras otro. Los premios cambian cada día.",
        tr: "Her ödül için kısa bir video izle, birbiri ardına. Ödüller her gün değişir.",
        ru: "Смотрите короткое видео за каждую награду, одну за другой. Награды меняются каждый день."
    })
    readonly property var watch: ({ en: "Watch", fa: "تماشا", ar: "شاهد", es: "Ver", tr: "İzle", ru: "Смотреть" })
    readonly property var taken: ({ en: "Taken", fa: "گرفتی", ar: "أُخذت", es: "Cobrado", tr: "Alındı", ru: "Получено" })
    readonly property var waiting: ({
        en: "The rewards come once you are online.", fa: "جایزه‌ها وقتی آنلاین شوید می‌آیند.",
        ar: "تظهر المكافآت عند اتصالك بالإنترنت.", es: "Los premios llegan cuando estés en línea.",
        tr: "Ödüller çevrimiçi olduğunda gelir.", ru: "Награды появятся, когда вы будете в сети."
    })
}
