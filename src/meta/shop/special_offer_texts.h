/*
 * Holds the two messages of the weekend offer and the time they stay up.
 */
#pragma once

#include "base/localized_text.h"

// What the weekend offer tells the player.
namespace dicehaven::special_offer_texts {

// Both messages use this one duration, so a change affects the notice and the pop-up alike.
inline constexpr float kSeconds = 4;

// Serves a tap outside the offer's days as well as a countdown that runs out.
inline const LocalizedText kTimeOver{
    .fa = "زمان پیشنهاد ویژه به پایان رسیده است.",
    .en = "Auction time is over!",
    .es = "¡Se acabó el tiempo de subasta!",
    .ru = "Время аукциона закончилось!",
    .tr = "Açık arttırma zamanı bitti!",
    .ar = "انتهى وقت المزاد!",
};

inline const LocalizedText kDataLoadingFailed{
    .fa = "بارگذاری اطلاعات با مشکل مواجه شد.",
    .en = "Data loading failed.",
    .es = "Falló la carga de datos.",
    .ru = "Загрузка данных не удалась.",
    .tr = "Veri yükleme başarısız oldu.",
    .ar = "فشل تحميل البيانات.",
};

}  // namespace dicehaven::special_offer_texts
