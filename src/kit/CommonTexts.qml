pragma Singleton
import QtQuick

// Words that many screens need: `ActionButton { words: CommonTexts.ok }`.
QtObject {
    readonly property var ok: ({ en: "OK", fa: "باشه", ar: "حسنا", es: "Aceptar", tr: "Tamam", ru: "Хорошо" })
    readonly property var yes: ({ en: "Yes", fa: "بله", ar: "نعم", es: "Sí", tr: "Evet", ru: "Да" })
    readonly property var no: ({ en: "No", fa: "نه", ar: "لا", es: "No", tr: "Hayır", ru: "Нет" })
    readonly property var cancel: ({ en: "Cancel", fa: "انصراف", ar: "إلغاء", es: "Cancelar", tr: "Vazgeç", ru: "Отмена" })
    readonly property var next: ({ en: "Continue", fa: "ادامه", ar: "متابعة", es: "Continuar", tr: "Devam", ru: "Далее" })
    readonly property var retry: ({
        en: "Try again", fa: "تلاش دوباره", ar: "أعد المحاولة", es: "Reintentar", tr: "Tekrar dene", ru: "Повторить"
    })
    readonly property var loading: ({
        en: "One moment…", fa: "یک لحظه…", ar: "لحظة من فضلك…", es: "Un momento…", tr: "Bir saniye…", ru: "Минутку…"
    })
    readonly property var empty: ({
        en: "Nothing here yet", fa: "هنوز چیزی اینجا نیست", ar: "لا شيء هنا بعد", es: "Aún no hay nada aquí",
        tr: "Burada henüz bir şey yok", ru: "Здесь пока пусто"
    })
    readonly property var failed: ({
        en: "This could not be loaded", fa: "بارگذاری انجام نشد", ar: "تعذر التحميل", es: "No se pudo cargar",
        tr: "Yüklenemedi", ru: "Не удалось загрузить"
    })
}
