#pragma once

#include "base/localized_text.h"

namespace dicehaven::battle_pass_texts {

inline const LocalizedText kPremiumNeedsPlus{
    .fa =
        "جشنواره ویژه برای شما فعال نیست! با خرید اشتراک پلاس این بخش فعال "
        "می‌شود.",
    .en = "You don't have an active premium Festival! purchasing a plus subscription will activate this feature.",
    .es = "¡No tienes un Festival premium activo! Al comprar una suscripción Plus se activará esta función.",
    .ru = "У вас нет активного премиум-фестиваля! Подписка Plus откроет эту возможность.",
    .tr = "Etkin bir premium Festivalin yok! Plus aboneliği satın alınca bu özellik açılır.",
    .ar = "ليس لديك مهرجان مميز نشط! شراء اشتراك بلس يفعّل هذه الميزة.",
};

}  // namespace dicehaven::battle_pass_texts
