pragma Singleton
import QtQuick

QtObject {
    readonly property var granted: ({
        en: "A gift from the house", fa: "هدیه‌ای از طرف ما", ar: "هدية من المقهى", es: "Un regalo de la casa",
        tr: "Müesseseden hediye", ru: "Подарок от заведения"
    })
    readonly property var grantedNote: ({
        en: "The Dicehaven team has sent you something. Enjoy!", fa: "تیم بازی برایتان هدیه‌ای فرستاده است. مبارکتان باشد!",
        ar: "أرسل لك فريق اللعبة هدية. استمتع بها!", es: "El equipo de Dicehaven te ha enviado algo. ¡Disfrútalo!",
        tr: "Dicehaven ekibi sana bir şey gönderdi. Keyfini çıkar!", ru: "Команда Dicehaven кое-что вам прислала. Приятной игры!"
    })
    readonly property var news: ({ en: "News", fa: "خبر تازه", ar: "أخبار", es: "Novedades", tr: "Haberler", ru: "Новости" })
    readonly property var message: ({
        en: "A message for you", fa: "پیامی برای شما", ar: "رسالة لك", es: "Un mensaje para ti", tr: "Sana bir mesaj var",
        ru: "Вам сообщение"
    })
    readonly property var edited: ({
        en: "Your data was changed", fa: "اطلاعات شما تغییر کرد", ar: "تم تعديل بياناتك", es: "Tus datos han cambiado",
        tr: "Verilerin değiştirildi", ru: "Ваши данные изменены"
    })
    readonly property var editedNote: ({
        en: "The server has changed your saved data. Start the game again to see all of it.",
        fa: "سرور اطلاعات ذخیره‌شده‌ی شما را تغییر داده است. برای دیدن همه‌ی تغییرها بازی را دوباره اجرا کنید.",
        ar: "عدّل الخادم بياناتك المحفوظة. أعد تشغيل اللعبة لترى كل التغييرات.",
        es: "El servidor ha cambiado tus datos guardados. Reinicia el juego para verlo todo.",
        tr: "Sunucu kayıtlı verilerini değiştirdi. Hepsini görmek için oyunu yeniden başlat.",
        ru: "Сервер изменил ваши сохранённые данные. Перезапустите игру, чтобы увидеть все изменения."
    })
    readonly property var newVersion: ({
        en: "A new version is out", fa: "نسخه‌ی تازه آمده است", ar: "صدر إصدار جديد", es: "Hay una versión nueva",
        tr: "Yeni sürüm çıktı", ru: "Вышла новая версия"
    })
    readonly property var mayUpdate: ({
        en: "Update the game when it suits you. You can play on until then.",
        fa: "هر وقت خواستید بازی را به‌روز کنید. تا آن موقع می‌توانید ادامه دهید.",
        ar: "حدّث اللعبة متى شئت. يمكنك متابعة اللعب حتى ذلك الحين.",
        es: "Actualiza el juego cuando quieras. Mientras tanto puedes seguir jugando.",
        tr: "Oyunu uygun olduğunda güncelle. O zamana kadar oynayabilirsin.",
        ru: "Обновите игру, когда будет удобно. А пока можно играть дальше."
    })
    readonly property var mustUpdate: ({
        en: "This version can no longer be played. Please install the new one.",
        fa: "دیگر نمی‌توان با این نسخه بازی کرد. لطفا نسخه‌ی تازه را نصب کنید.",
        ar: "لم يعد اللعب ممكنا بهذا الإصدار. يرجى تثبيت الإصدار الجديد.",
        es: "Ya no se puede jugar con esta versión. Instala la nueva.",
        tr: "Bu sürümle artık oynanamıyor. Lütfen yenisini yükle.",
        ru: "В эту версию больше нельзя играть. Пожалуйста, установите новую."
    })
    readonly property var banned: ({
        en: "Your account is suspended", fa: "حساب شما مسدود شده است", ar: "تم إيقاف حسابك", es: "Tu cuenta está suspendida",
        tr: "Hesabın askıya alındı", ru: "Ваш аккаунт заблокирован"
    })
    readonly property var daysLeft: ({
        en: "Days left", fa: "روزهای باقی‌مانده", ar: "الأيام المتبقية", es: "Días restantes", tr: "Kalan gün", ru: "Осталось дней"
    })
    readonly property var quit: ({
        en: "Close the game", fa: "بستن بازی", ar: "إغلاق اللعبة", es: "Cerrar el juego", tr: "Oyunu kapat", ru: "Закрыть игру"
    })
    // By the status of the upload.
    readonly property var upload: ({
        started: { en: "Uploading", fa: "در حال ارسال", ar: "جارٍ الرفع", es: "Subiendo", tr: "Yükleniyor", ru: "Отправка" },
        finished: { en: "Uploaded", fa: "ارسال شد", ar: "تم الرفع", es: "Subido", tr: "Yüklendi", ru: "Отправлено" },
        failed: { en: "Not uploaded", fa: "ارسال نشد", ar: "تعذر الرفع", es: "No se subió", tr: "Yüklenemedi", ru: "Не отправлено" }
    })
}
