#pragma once

#include "base/localized_text.h"

// The nouns that cards, prices and clocks of many screens count, so that each reads alike wherever it shows.
namespace dicehaven::counted_words {

inline const CountedText kCoins{
    .fa = "{} سکه",
    .en = {"{} Coin", "{} Coins"},
    .es = {"{} moneda", "{} monedas"},
    .ru = {"{} монета", "{} монеты", "{} монет"},
    .tr = "{} altın",
    .ar = {"عملة واحدة", "عملتان", "{} عملات", "{} عملة", "{} عملة"},
};

inline const CountedText kTickets{
    .fa = "{} بلیت",
    .en = {"{} Ticket", "{} Tickets"},
    .es = {"{} boleto", "{} boletos"},
    .ru = {"{} билет", "{} билета", "{} билетов"},
    .tr = "{} bilet",
    .ar = {"تذكرة واحدة", "تذكرتان", "{} تذاكر", "{} تذكرة", "{} تذكرة"},
};

inline const CountedText kDays{
    .fa = "{} روز",
    .en = {"{} day", "{} days"},
    .es = {"{} día", "{} días"},
    .ru = {"{} день", "{} дня", "{} дней"},
    .tr = "{} gün",
    .ar = {"يوم واحد", "يومان", "{} أيام", "{} يومًا", "{} يوم"},
};

}  // namespace dicehaven::counted_words
