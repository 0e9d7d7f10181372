pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Watch a match", fa: "تماشای بازی", ar: "مشاهدة مباراة",
        es: "Ver una partida", tr: "Maç izle", ru: "Смотреть партию" })
    readonly property var nothingToWatch: ({
        en: "No table is open to spectators right now.", fa: "الان هیچ میزی برای تماشا باز نیست.",
        ar: "لا توجد طاولة مفتوحة للمشاهدين الآن.", es: "Ahora no hay mesas abiertas a espectadores.",
        tr: "Şu anda seyirciye açık masa yok.", ru: "Сейчас нет столов, открытых для зрителей." })
}
