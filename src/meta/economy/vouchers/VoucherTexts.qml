pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({ en: "Vouchers", fa: "کوپن‌ها", ar: "القسائم", es: "Vales", tr: "Kuponlar", ru: "Ваучеры" })
    readonly property var useVouchers: ({
        en: "Use vouchers", fa: "استفاده از کوپن", ar: "استخدم القسائم", es: "Usar vales", tr: "Kupon kullan",
        ru: "Ваучеры"
    })
    readonly property var onePiece: ({
        en: "One piece", fa: "یک تکه", ar: "قطعة واحدة", es: "Una pieza", tr: "Bir parça", ru: "Одна часть"
    })
    readonly property var unlockNow: ({
        en: "Unlock", fa: "باز کردن", ar: "افتح", es: "Desbloquear", tr: "Kilidi aç", ru: "Открыть"
    })
    // One voucher unlocks the item outright, whatever pieces it has.
    readonly property var unlockWithOne: ({
        en: "Unlock with one", fa: "باز کردن با یک کوپن", ar: "افتح بقسيمة واحدة", es: "Abrir con un vale",
        tr: "Tek kuponla aç", ru: "Открыть за один"
    })
    readonly property var unlocked: ({
        en: "Unlocked!", fa: "باز شد!", ar: "فُتح!", es: "¡Desbloqueado!", tr: "Kilidi açıldı!", ru: "Открыто!"
    })
    // Each voucher pays for one piece of an item of its own quality.
    readonly property var howItWorks: ({
        en: "One voucher of this item's quality buys one of its pieces.",
        fa: "هر کوپن هم‌رده با این آیتم، یک تکه از آن را می‌خرد.",
        ar: "كل قسيمة من فئة هذا العنصر تشتري قطعة واحدة منه.",
        es: "Cada vale de la calidad de este objeto compra una de sus piezas.",
        tr: "Bu öğenin kalitesindeki her kupon bir parçasını alır.",
        ru: "Один ваучер той же редкости покупает одну часть предмета."
    })

    // What a button that spends vouchers says: "Unlock for 2".
    function unlockFor(count) {
        return {
            en: "Unlock for " + count, fa: "باز کردن با " + count, ar: "افتح بـ " + count,
            es: "Abrir con " + count, tr: count + " kuponla aç", ru: "Открыть за " + count
        }
    }

    // A quality's name as it stands before or after a plural noun: "raros", "редкие".
    function plural(word, language) {
        if (language === "ru")
            return word.replace(/ый$/, "ые").replace(/ий$/, "ие")
        return word.endsWith("ún") ? word.slice(0, -2) + "unes" : word + "s"
    }

    // "Your rare vouchers: 2", with the quality's name from the collection's words.
    function youHold(count, quality) {
        return {
            en: "Your " + quality.en.toLowerCase() + " vouchers: " + count,
            fa: "کوپن " + quality.fa + " شما: " + count,
            ar: "قسائمك من فئة " + quality.ar + ": " + count,
            es: "Tus vales " + plural(quality.es.toLowerCase(), "es") + ": " + count,
            tr: quality.tr + " kuponların: " + count,
            ru: "Ваши " + plural(quality.ru.toLowerCase(), "ru") + " ваучеры: " + count
        }
    }

    // A quality's name and a count, as a row of the conversion says it: "Rare: 2".
    function counted(quality, count) {
        return { en: quality.en + ": " + count, fa: quality.fa + ": " + count, ar: quality.ar + ": " + count,
                 es: quality.es + ": " + count, tr: quality.tr + ": " + count, ru: quality.ru + ": " + count }
    }

    readonly property var convertTitle: ({
        en: "Vouchers into tickets", fa: "تبدیل کوپن به بلیت", ar: "القسائم إلى تذاكر", es: "Vales por boletos",
        tr: "Kuponlar bilete", ru: "Ваучеры в билеты"
    })
    readonly property var convertWhy: ({
        en: "Vouchers are retiring. Turn every one you hold into tickets:",
        fa: "کوپن‌ها کنار گذاشته می‌شوند. همه کوپن‌هایت را به بلیت تبدیل کن:",
        ar: "القسائم ستتوقف. حوّل كل ما لديك منها إلى تذاكر:",
        es: "Los vales se retiran. Cambia todos los que tengas por boletos:",
        tr: "Kuponlar kaldırılıyor. Elindeki tüm kuponları bilete çevir:",
        ru: "Ваучеры уходят. Обменяйте все свои ваучеры на билеты:"
    })
    readonly property var total: ({ en: "In all", fa: "روی هم", ar: "المجموع", es: "En total", tr: "Toplam", ru: "Всего" })
    readonly property var convert: ({
        en: "Convert", fa: "تبدیل کن", ar: "حوّل", es: "Cambiar", tr: "Çevir", ru: "Обменять"
    })
    readonly property var converted: ({
        en: "Your vouchers are now tickets.", fa: "کوپن‌هایت به بلیت تبدیل شد.", ar: "أصبحت قسائمك تذاكر.",
        es: "Tus vales ya son boletos.", tr: "Kuponların artık bilet.", ru: "Ваши ваучеры стали билетами."
    })
}
