#pragma once

#include <string>

#include "base/localized_text.h"

namespace dicehaven::daily_texts {

inline const LocalizedText kCheckBackLater{
    .fa = "لطفا بعدا تلاش کنید.",
    .en = "Check back later :)",
    .es = "Vuelva más tarde :)",
    .ru = "Загляните попозже :)",
    .tr = "Daha sonra tekrar bakın :)",
    .ar = "عد لاحقًا :)",
};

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
inline LocalizedText ChancesLeft(int chances) {
  const std::string n = std::to_string(chances);
  return {.fa = n + " دفعه",
          .en = n + " Times",
          .es = n + " Tiempos",
          .ru = n + " Время",
          .tr = n + " Zamanlar",
          .ar = n + " مرات"};
}

}  // namespace dicehaven::daily_texts
