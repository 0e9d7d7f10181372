/*
 * Converts a die to and from its text, sets up the four dice of a throw and tells when they are
 * used up.
 */
#include "rules/die.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {

std::optional<Die> Die::Parse(std::string_view text) {
  const auto fields = Split(text, "_");
  if (fields.size() != 3) return std::nullopt;
  const auto number = ParseInt(fields[0]);
  const auto available = ParseBool(fields[1]);
  const auto rolling = ParseBool(fields[2]);
  if (!number || !available || !rolling) return std::nullopt;
  // Only an unavailable die may show 0.
  if (*number < (*available ? 1 : 0) || *number > kDieFaces) return std::nullopt;
  return Die{*number, *available, *rolling};
}

std::string Die::ToString() const { return fmt::format("{}_{}_{}", number, BoolText(available), BoolText(rolling)); }

Roll::Roll(int first, int second) {
  const bool is_double = first == second;
  // A 3-3 gives two more available threes; a 5-2 gives two unavailable zeros.
  const Die extra{is_double ? first : 0, is_double, true};
  dice_ = {Die{first, true, true}, Die{second, true, true}, extra, extra};
}

bool Roll::IsPlayedOut() const {
  for (int id = 1; id <= kDiceCount; ++id) {
    if (CanPlay(id)) return false;
  }
  // A roll not yet made has no playable die either, so that alone does not mean it was played out.
  return IsMade();
}

}  // namespace dicehaven
