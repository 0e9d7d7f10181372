#pragma once

#include "base/localized_text.h"

namespace dicehaven::gifts_texts {

inline const LocalizedText kNotEnoughGifts{
    .fa = "هنوز هدیه ای خریداری نکرده اید",
    .en = "You haven't purchased a gift yet, check the shop please.",
    .es = "Aún no has comprado un regalo; échale un vistazo a la tienda.",
    .ru = "Вы ещё не купили подарок — загляните в магазин.",
    .tr = "Henüz bir hediye almadın; mağazaya bir göz at.",
    .ar = "لم تشترِ هدية بعد، ألقِ نظرة على المتجر.",
};

// In place of a name that could not be looked up.
inline constexpr char kUnknownName[] = "...";

}  // namespace dicehaven::gifts_texts
