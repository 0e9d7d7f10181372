#pragma once

#include "base/localized_text.h"

namespace dicehaven::chat_texts {

inline const LocalizedText kGameDoesNotExist{
    .fa = "بازی مورد نظر یافت نشد",
    .en = "Game doesn't exist!",
    .es = "¡El juego no existe!",
    .ru = "Игра не существует!",
    .tr = "Oyun mevcut değil!",
    .ar = "اللعبة غير موجودة!",
};

// A name that could not be looked up.
inline constexpr char kUnknownName[] = "نامعلوم";

}  // namespace dicehaven::chat_texts
