import QtQuick
import Dicehaven

// The six languages, each under its own name, in the order its language reads. Their buttons are "language:English" and so on.
Grid {
    id: choice

    property real buttonWidth: 360

    columns: 6
    spacing: 20
    layoutDirection: Language.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    Repeater {
        model: [
            { language: "English", code: "en", words: "English" },
            { language: "Farsi", code: "fa", words: "فارسی" },
            { language: "Arabic", code: "ar", words: "العربية" },
            { language: "Spanish", code: "es", words: "Español" },
            { language: "Turkish", code: "tr", words: "Türkçe" },
            { language: "Russian", code: "ru", words: "Русский" }
        ]

        ActionButton {
            required property var modelData

            name: "language:" + modelData.language
            handler: "On" + modelData.language + "LanguageClicked"
            width: choice.buttonWidth
            height: 112
            words: modelData.words
            tone: Language.current === modelData.code ? "turquoise" : "night"
        }
    }
}
