#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/localized_text.h"

// The name of a player who has not chosen one, on the account and on the device.
namespace dicehaven {

// What the account calls a guest, with a number after it that tells one guest from another.
inline constexpr char kGuestName[] = "Guest Player";
// What the player sees of it, in the player's language. The Russian is the English, as the name rule has no Cyrillic.
inline const LocalizedText kGuestNames{.fa = "بازيکن مهمان",
                                       .en = kGuestName,
                                       .es = "Jugador invitado",
                                       .ru = kGuestName,
                                       .tr = "Misafir Oyuncu",
                                       .ar = "لاعب ضيف"};
// The number after a guest's name in any language, in Latin digits whichever kind it shows; empty where there is none
// yet, and nothing for a chosen name.
std::optional<std::string> GuestNumber(std::string_view name);
// What the device calls a guest in a language: the language's guest name, and the number in its digits, which are the
// game's and not typed. A chosen name is itself.
std::string DeviceNameOf(std::string_view name, GameLanguage language);
// The account's form of the device's name: a guest's, in whatever language, is the account's guest name with the same
// number; a chosen name is itself.
std::string AccountNameOf(std::string_view name);

}  // namespace dicehaven
