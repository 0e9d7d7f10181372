#pragma once

#include "base/localized_text.h"

namespace dicehaven::net_texts {

inline const LocalizedText kConnecting{
    .fa = "در حال اتصال به سرور، لطفا صبر کنید.",
    .en = "Connecting to the main server, please wait...",
    .es = "Connecting to the main server, please wait...",
    .ru = "Connecting to the main server, please wait...",
    .tr = "Connecting to the main server, please wait...",
    .ar = "Connecting to the main server, please wait...",
};

inline const LocalizedText kServerUpdate =
    LocalizedText::All("The server is getting a software update, please wait 5 minutes and try again.");

inline const LocalizedText kServerUnreachable{
    .fa = "ارتباط با سرور برقرار نشد. دوباره تلاش کن.",
    .en = "Couldn't reach the server. Please try again.",
    .es = "No se pudo conectar con el servidor. Inténtalo de nuevo.",
    .ru = "Не удалось связаться с сервером. Попробуйте ещё раз.",
    .tr = "Sunucuya ulaşılamadı. Lütfen tekrar dene.",
    .ar = "تعذر الاتصال بالخادم. حاول مرة أخرى.",
};

inline const LocalizedText kAdInProgress{
    .fa = "Error: 34 (advertisement), please wait...",
    .en = "Error: 34 (advertisement), please wait...",
    .es = "Error: 34 (advertisement), please wait...",
    .ru = "Ошибка: 149, подождите...",
    .tr = "Hata: 149, lütfen bekleyin...",
    .ar = "",
};

}  // namespace dicehaven::net_texts
