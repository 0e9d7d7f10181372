#include "values/guest_names.h"

#include "base/arabic_script.h"

namespace dicehaven {

// A name typed on a Persian keyboard or an Arabic one, in any digits, is the same guest's.
std::optional<std::string> GuestNumber(std::string_view name) {
  const std::string folded = FoldedForSearch(name);
  for (const GameLanguage language : kGameLanguages) {
    const std::string guest = FoldedForSearch(kGuestNames.In(language));
    if (!folded.starts_with(guest)) continue;
    if (auto number = LatinNumber(std::string_view(folded).substr(guest.size()))) return number;
  }
  return std::nullopt;
}

std::string AccountNameOf(std::string_view name) {
  const auto number = GuestNumber(name);
  return number ? kGuestName + *number : std::string(name);
}

}  // namespace dicehaven
