#include "values/guest_names.h"

#include "base/arabic_script.h"

namespace dicehaven {

std::optional<std::string> GuestNumber(std::string_view name) {
  for (const GameLanguage language : kGameLanguages) {
    const std::string& guest = kGuestNames.In(language);
    if (!name.starts_with(guest)) continue;
    if (auto number = LatinNumber(name.substr(guest.size()))) return number;
  }
  return std::nullopt;
}

std::string AccountNameOf(std::string_view name) {
  const auto number = GuestNumber(name);
  return number ? kGuestName + *number : std::string(name);
}

}  // namespace dicehaven
