pragma Singleton
import QtQuick

QtObject {
    readonly property var log: ({ en: "Log", fa: "گزارش", ar: "السجل", es: "Registro", tr: "Günlük", ru: "Журнал" })
    // %1 is the backend's own name, which is not translated.
    readonly property var backendIn: ({
        en: "Backend: %1", fa: "سرور بازی: %1", ar: "الخادم: %1", es: "Servidor: %1", tr: "Sunucu: %1",
        ru: "Сервер: %1"
    })
    readonly property var noBackend: ({
        en: "Backend: not connected", fa: "سرور بازی: وصل نیست", ar: "الخادم: غير متصل", es: "Servidor: sin conexión",
        tr: "Sunucu: bağlı değil", ru: "Сервер: нет связи"
    })

    // The words for a backend as the game names it: "Nakama", "Playfab" or "NotConnection".
    function backend(name) {
        if (name === "" || name === "NotConnection") return noBackend
        const shown = name === "Playfab" ? "PlayFab" : name
        let words = {}
        for (const language in backendIn) words[language] = backendIn[language].arg(shown)
        return words
    }
}
