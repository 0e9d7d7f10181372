/*
 * Holds the player-facing texts around an achievement's coins and the claim of its reward, each in
 * six languages.
 */
#pragma once

#include "base/localized_text.h"

// What a card says of the coins it pays, and what the claim of its reward says when it cannot pay.
namespace dicehaven::achievement_claim_texts {

// The forms of a language run from the smallest count up: Russian has one each for 1, 2 and 5
// coins. The first two Arabic forms name one and two coins in words, without a number. Persian and
// Turkish need a single form.
inline const CountedText kCoinsAmount{
    .fa = "سکه: {}",
    .en = {"{} coin", "{} coins"},
    .es = {"{} moneda", "{} monedas"},
    .ru = {"{} монета", "{} монеты", "{} монет"},
    .tr = "{} altın",
    .ar = {"عملة واحدة", "عملتان", "{} عملات", "{} عملة", "{} عملة"},
};

// Shown when the claim fails because the player is logged out.
inline const LocalizedText kNotConnected{
    .fa = "به سرور وصل نیستید. جایزه شما محفوظ است؛ بعداً دوباره امتحان کنید.",
    .en = "You are not connected to the server. Your reward will wait: try again later.",
    .es = "No estás conectado al servidor. Tu recompensa te esperará: inténtalo más tarde.",
    .ru = "Нет связи с сервером. Награда подождёт: попробуйте позже.",
    .tr = "Sunucuya bağlı değilsin. Ödülün seni bekleyecek: sonra yeniden dene.",
    .ar = "أنت غير متصل بالخادم. ستنتظرك جائزتك: حاول مرة أخرى لاحقًا.",
};

// Shown for every other failure of a claim.
inline const LocalizedText kNotClaimed{
    .fa = "دریافت جایزه انجام نشد. لطفاً دوباره تلاش کنید.",
    .en = "The reward could not be claimed. Please try again.",
    .es = "No se pudo reclamar la recompensa. Inténtalo de nuevo.",
    .ru = "Не удалось получить награду. Попробуйте ещё раз.",
    .tr = "Ödül alınamadı. Yeniden dene.",
    .ar = "تعذّر استلام الجائزة. يرجى المحاولة مرة أخرى.",
};

// Another device has claimed it.
inline const LocalizedText kAlreadyClaimed{
    .fa = "این جایزه قبلاً دریافت شده است.",
    .en = "This reward has already been claimed.",
    .es = "Esta recompensa ya se ha reclamado.",
    .ru = "Эта награда уже получена.",
    .tr = "Bu ödül zaten alındı.",
    .ar = "تم استلام هذه الجائزة من قبل.",
};

}  // namespace dicehaven::achievement_claim_texts
