/*
 * Holds the daily reward's words in six languages. The braces are placeholders, filled through
 * With for a text and For for a count, so each translation that shows the value must keep them.
 */
#pragma once

#include <string>

#include "base/localized_text.h"

namespace dicehaven::daily_texts {

// Shown when a take is asked for while no reward is due.
inline const LocalizedText kCheckBackLater{
    .fa = "لطفا بعدا تلاش کنید.",
    .en = "Check back later :)",
    .es = "Vuelva más tarde :)",
    .ru = "Загляните попозже :)",
    .tr = "Daha sonra tekrar bakın :)",
    .ar = "عد لاحقًا :)",
};

// Shown for a missing user address, a missing login and a failed write of the take alike.
inline const LocalizedText kInternetProblem{
    .fa = "خطای اینترنت، لطفا بعدا تلاش کنید.",
    .en = "There was a problem with the internet connection.",
    .es = "Hubo un problema con la conexión a Internet.",
    .ru = "Возникла проблема с подключением к Интернету.",
    .tr = "İnternet bağlantısında sorun oluştu.",
    .ar = "حدثت مشكلة في الاتصال بالإنترنت.",
};

// The time until the next reward, as hours, minutes and seconds.
inline const LocalizedText kNextRewardIn{
    .fa = "جایزه بعدی تا {}",
    .en = "Next reward in {}",
    .es = "Próxima recompensa en {}",
    .ru = "Следующая награда через {}",
    .tr = "Sonraki ödüle {}",
    .ar = "المكافأة التالية بعد {}",
};

// The credit videos left today, the number first.
inline const CountedText kChancesLeft{
    .fa = "{} دفعه",
    .en = {"{} Time", "{} Times"},
    .es = {"{} vez", "{} veces"},
    .ru = {"{} раз", "{} раза", "{} раз"},
    .tr = "{} kez",
    .ar = {"مرة واحدة", "مرتان", "{} مرات", "{} مرة", "{} مرة"},
};

}  // namespace dicehaven::daily_texts
