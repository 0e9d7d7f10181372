/*
 * Recognises a guest's name in whichever language it was stored, and turns it into the account's
 * single form with the same number behind it.
 */
#include "social/identity/guest_names.h"

#include <algorithm>

namespace dicehaven {

std::optional<std::string_view> GuestNumber(std::string_view name) {
  for (const GameLanguage language : kGameLanguages) {
    const std::string& guest = kGuestNames.In(language);
    if (!name.starts_with(guest)) continue;
    const std::string_view number = name.substr(guest.size());
    // An empty rest passes too, so the bare guest word counts as a guest's name without a number.
    if (std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return number;
  }
  return std::nullopt;
}

std::string AccountNameOf(std::string_view name) {
  const auto number = GuestNumber(name);
  return number ? kGuestName + std::string(*number) : std::string(name);
}

}  // namespace dicehaven
