pragma Singleton
import QtQuick
import Dicehaven
import Dicehaven.Texts

// How the qualities and the ways of unlocking are told apart.
QtObject {
    // In the order of ProductQuality.
    readonly property var qualityColors: ["#9FB0BD", "#5DB4F5", "#C592F5", "#FFC94F"]
    // By the name of the UnlockMethod.
    readonly property var signs: ({
        Achievement: { icon: "trophies", words: CollectionTexts.achievement },
        Rank: { icon: "medal", words: CollectionTexts.achievement },
        Plus: { icon: "crown", words: CollectionTexts.plus },
        BattlePass: { icon: "star8", words: CollectionTexts.festival }
    })
}
