#pragma once

#include "base/localized_text.h"

namespace dicehaven::invitation_texts {

inline const LocalizedText kTimedOut{
    .fa = "پاسخی دریافت نشد. لطفا دوباره تلاش کنید..",
    .en = "Request timed out. try again",
    .es = "La solicitud ha caducado. Inténtalo de nuevo",
    .ru = "Время запроса истекло. Попробуйте ещё раз",
    .tr = "İstek zaman aşımına uğradı. Yeniden dene",
    .ar = "انتهت مهلة الطلب. حاول مجددًا",
};

// A name that could not be looked up.
inline constexpr char kNoName[] = "...";

}  // namespace dicehaven::invitation_texts
