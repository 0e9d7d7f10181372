pragma Singleton
import QtQuick

QtObject {
    readonly property var tapToOpen: ({ en: "Tap the box to open it", fa: "برای باز کردن روی جعبه بزن", ar: "انقر على الصندوق لفتحه", es: "Toca la caja para abrirla", tr: "Açmak için kutuya dokun", ru: "Нажмите на сундук, чтобы открыть" })
    readonly property var noBoxes: ({ en: "You have no box to open", fa: "جعبه‌ای برای باز کردن نداری", ar: "ليس لديك صندوق لتفتحه", es: "No tienes cajas para abrir", tr: "Açacak kutun yok", ru: "Нет сундуков, которые можно открыть" })
    readonly property var tapCards: ({ en: "Tap each card to turn it over", fa: "روی هر کارت بزن تا برگردد", ar: "انقر على كل بطاقة لقلبها", es: "Toca cada carta para darle la vuelta", tr: "Çevirmek için her karta dokun", ru: "Нажмите на каждую карту, чтобы перевернуть её" })
    readonly property var next: ({ en: "Next", fa: "بعدی", ar: "التالي", es: "Siguiente", tr: "Sonraki", ru: "Далее" })
    readonly property var normalBox: ({ en: "Box", fa: "جعبه", ar: "صندوق", es: "Caja", tr: "Kutu", ru: "Сундук" })
    readonly property var legendaryBox: ({ en: "Legendary box", fa: "جعبه افسانه‌ای", ar: "صندوق أسطوري", es: "Caja legendaria", tr: "Efsanevi kutu", ru: "Легендарный сундук" })
    readonly property var duplicate: ({ en: "Already yours", fa: "قبلاً داشتی", ar: "تملكه مسبقاً", es: "Ya es tuyo", tr: "Zaten senin", ru: "Уже ваше" })
}
