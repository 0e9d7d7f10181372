pragma Singleton
import QtQuick

QtObject {
    readonly property var rewardClaimed: ({
        en: "Yours now!", fa: "مال شما شد!", ar: "أصبح لك!", es: "¡Ya es tuyo!", tr: "Artık senin!", ru: "Теперь это ваше!"
    })
}
