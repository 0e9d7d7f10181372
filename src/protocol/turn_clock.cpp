/*
 * Turns a turn clock into its four underscore-joined fields and back, and refuses the whole text
 * if one field is wrong.
 */
#include "protocol/turn_clock.h"

#include <fmt/core.h>

#include <vector>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// The names that the game gives the two running phases of a clock.
constexpr std::string_view kTurnTime = "NormalTurnTime";
constexpr std::string_view kReserve = "ExtraTime";

// A negative number is refused like one that does not read, so a parsed clock never holds one.
std::optional<int> Seconds(std::string_view text) {
  const std::optional<int> seconds = ParseInt(text);
  return seconds && *seconds >= 0 ? seconds : std::nullopt;
}

}  // namespace

std::optional<TurnClock> TurnClock::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "_");
  // The phase must match exactly: "24_ExtraTime_24_12" reads as 24 seconds running in reserve,
  // with 24 left to seat 1 and 12 to seat 2.
  if (fields.size() != 4 || (fields[1] != kTurnTime && fields[1] != kReserve)) return std::nullopt;
  const std::optional<int> seconds = Seconds(fields[0]);
  const std::optional<int> first = Seconds(fields[2]);
  const std::optional<int> second = Seconds(fields[3]);
  if (!seconds || !first || !second) return std::nullopt;
  return TurnClock{.seconds = *seconds, .in_reserve = fields[1] == kReserve, .reserves = {*first, *second}};
}

std::string TurnClock::ToText() const {
  return fmt::format("{}_{}_{}_{}", seconds, in_reserve ? kReserve : kTurnTime, reserves[0], reserves[1]);
}

}  // namespace dicehaven
