#pragma once

#include "base/localized_text.h"

namespace dicehaven::gifts_texts {

inline const LocalizedText kNotEnoughGifts{
    .fa = "هنوز هدیه ای خریداری نکرده اید",
    .en = "You haven't purchased a gift yet, check the shop please.",
    .es = "Aún no has comprado un regalo, consulta la tienda, por favor.",
    .ru = "Вы еще не купили подарок, проверьте магазин, пожалуйста.",
    .tr = "Henüz bir hediye satın almadınız, lütfen mağazayı kontrol edin.",
    .ar = "لم تقم بشراء هدية بعد، قم بزيارة المتجر من فضلك.",
};

// In place of a name that could not be looked up.
inline constexpr char kUnknownName[] = "...";

}  // namespace dicehaven::gifts_texts
