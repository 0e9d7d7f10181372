pragma Singleton
import QtQuick

QtObject {
    readonly property var title: ({
        en: "Dice records", fa: "آمار تاس‌ها", ar: "سجل النرد", es: "Registro de dados", tr: "Zar kayıtları",
        ru: "Статистика бросков"
    })
    // The profile's button that opens the records, beside the week's: short enough for its capsule.
    readonly property var button: ({
        en: "Dice records", fa: "آمار تاس‌ها", ar: "سجل النرد", es: "Dados", tr: "Zar kayıtları", ru: "Броски"
    })
    readonly property var yours: ({
        en: "Your rolls", fa: "تاس‌های شما", ar: "رمياتك", es: "Tus tiradas", tr: "Senin atışların", ru: "Ваши броски"
    })
    readonly property var rivals: ({
        en: "Opponents' rolls", fa: "تاس‌های حریفان", ar: "رميات الخصوم", es: "Tiradas rivales",
        tr: "Rakiplerin atışları", ru: "Броски соперников"
    })
    readonly property var axes: ({
        en: "Rows: the first die. Columns: the second.", fa: "سطرها: تاس اول. ستون‌ها: تاس دوم.",
        ar: "الصفوف: النرد الأول. الأعمدة: الثاني.", es: "Filas: el primer dado. Columnas: el segundo.",
        tr: "Satırlar: birinci zar. Sütunlar: ikincisi.", ru: "Строки: первая кость. Столбцы: вторая."
    })
    readonly property var fair: ({
        en: "Are the dice fair?", fa: "تاس‌ها منصف‌اند؟", ar: "هل النرد عادل؟", es: "¿Son justos los dados?",
        tr: "Zarlar adil mi?", ru: "Честные ли кости?"
    })
    readonly property var young: ({
        en: "Your records are still young: too few rolls to judge the dice by. Come back after a thousand rolls.",
        fa: "آمار شما هنوز تازه است و با این چند پرتاب نمی‌شود درباره‌ی تاس‌ها داوری کرد. پس از هزار پرتاب برگردید.",
        ar: "سجلّك ما زال حديثًا: الرميات أقل من أن يُحكم بها على النرد. عُد بعد ألف رمية.",
        es: "Tus registros aún son jóvenes: hay pocas tiradas para juzgar los dados. Vuelve tras mil tiradas.",
        tr: "Kayıtların henüz çok yeni: zarları yargılamak için atışlar az. Bin atıştan sonra yine bak.",
        ru: "Ваша статистика ещё молода: бросков мало, чтобы судить о костях. Вернитесь после тысячи бросков."
    })
}
