/*
 * Holds the messages about the room server connection that the client shows to the player, each as
 * one constant with a text per language. The room client picks a constant and passes it to a
 * pop-up or a notice. The constants are inline, so the several source files that include this
 * header share one object of each.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven::net_texts {

// Shown by ConnectToTheMaster when an online connection is asked for before the player's id is
// known. The designated initializers must keep the order of the members in LocalizedText.
inline const LocalizedText kConnecting{
    .fa = "در حال اتصال به سرور، لطفا صبر کنید.",
    .en = "Connecting to the main server, please wait...",
    .es = "Conectando con el servidor principal, espera...",
    .ru = "Подключение к главному серверу, подождите...",
    .tr = "Ana sunucuya bağlanılıyor, lütfen bekleyin...",
    .ar = "جار الاتصال بالخادم الرئيسي، يرجى الانتظار...",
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
    .fa = "خطا: 34 (تبلیغ)، لطفا صبر کنید...",
    .en = "Error: 34 (advertisement), please wait...",
    .es = "Error: 34 (anuncio), espera...",
    .ru = "Ошибка: 149, подождите...",
    .tr = "Hata: 149, lütfen bekleyin...",
    .ar = "خطأ: 34 (إعلان)، يرجى الانتظار...",
};

}  // namespace dicehaven::net_texts
