import QtQuick
import Dicehaven
import Dicehaven.Texts

// The offer of the language that the player's country speaks. Only one of its choices shows at a time.
Dialog {
    id: offer

    name: "languageOffer"
    title: LanguageOfferTexts.title
    height: 900

    View {
        type: "LanguageAvailableView"
        property Item mainPopup: offer
        property list<Item> offers: [arabic, russian, turkish]
    }

    Item {
        anchors { fill: offer.body; bottomMargin: 168 }

        LanguageOfferChoice {
            id: arabic
            name: "languageOffer:ar"
            question: "يبدو أنك في بلد يتحدث العربية. هل تريد أن تلعب باللغة العربية؟"
            acceptWords: "العب بالعربية"
            explanation: LanguageOfferTexts.arabic
            handler: "OnArabicLanguageClicked"
            onAccepted: offer.hide()
        }
        LanguageOfferChoice {
            id: russian
            name: "languageOffer:ru"
            question: "Похоже, вы в стране, где говорят по-русски. Играть на русском языке?"
            acceptWords: "Играть на русском"
            explanation: LanguageOfferTexts.russian
            handler: "OnRussianLanguageClicked"
            onAccepted: offer.hide()
        }
        LanguageOfferChoice {
            id: turkish
            name: "languageOffer:tr"
            question: "Türkçe konuşulan bir ülkede görünüyorsunuz. Oyunu Türkçe oynamak ister misiniz?"
            acceptWords: "Türkçe oyna"
            explanation: LanguageOfferTexts.turkish
            handler: "OnTurkishLanguageClicked"
            onAccepted: offer.hide()
        }
    }
    SwitchRow {
        id: doNotShowAgain
        name: "languageOffer:never"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: offer.body.bottom }
        width: 900
        icon: "language"
        words: LanguageOfferTexts.doNotAskAgain
    }
}
