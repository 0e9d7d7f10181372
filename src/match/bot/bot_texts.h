#pragma once

#include "base/localized_text.h"

// What the computer is called at the table.
namespace dicehaven::bot_texts {

// Written into the room once, in the player's language when the match begins.
inline const LocalizedText kComputerName{
    .fa = "رایانه",
    .en = "AI Player",
    .es = "Ordenador",
    .ru = "Компьютер",
    .tr = "Bilgisayar",
    .ar = "الحاسوب",
};

}  // namespace dicehaven::bot_texts
