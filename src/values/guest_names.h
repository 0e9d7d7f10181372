#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/localized_text.h"

// The name of a player who has not chosen one, on the account and on the device.
namespace dicehaven {

// What the account calls a guest, with a number after it that tells one guest from another. It is the guest's one name,
// shown alike on its own screens and everyone else's in every language, and found by a search for it.
inline constexpr char kGuestName[] = "Guest Player";
// The guest's name in each language, as devices once showed and stored it: read as the guest it names.
inline const LocalizedText kGuestNames{.fa = "بازيکن مهمان",
                                       .en = kGuestName,
                                       .es = "Jugador invitado",
                                       .ru = kGuestName,
                                       .tr = "Misafir Oyuncu",
                                       .ar = "لاعب ضيف"};
// The number after a guest's name in any language, in Latin digits whichever kind it shows; empty where there is none
// yet, and nothing for a chosen name.
std::optional<std::string> GuestNumber(std::string_view name);
// The account's form of a name: a guest's, in whatever language and digits, is the account's guest name with the same
// number in Latin digits; a chosen name is itself.
std::string AccountNameOf(std::string_view name);

}  // namespace dicehaven
