/*
 * Holds the notice for a game invitation between friends that ran out of time, worded in six
 * languages, and the dots shown when a name lookup fails.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::invitation_texts {

inline const LocalizedText kTimedOut{
    .fa = "پاسخی دریافت نشد. لطفا دوباره تلاش کنید..",
    .en = "Request timed out. try again",
    .es = "Se agotó el tiempo de espera de la solicitud. Vuelva a intentarlo",
    .ru = "Истекло время запроса. Попробуйте еще раз",
    .tr = "İstek zaman aşımına uğradı. tekrar deneyin",
    .ar = "الطلب منتهي المدة. حاول ثانية",
};

// A name that could not be looked up.
inline constexpr char kNoName[] = "...";

}  // namespace dicehaven::invitation_texts
