#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/localized_text.h"

namespace dicehaven {

// Seconds from the game clock's hour and minute to the next 22:00; at 22:00 itself, tomorrow's.
int SecondsToNightlyNotification(int hour, int minute);

// Title i of `titles` with text i of `bodies`, i drawn from the pairs that both lists hold. Nothing when either is
// empty.
std::optional<std::pair<const LocalizedText*, const LocalizedText*>> PickNightsNotification(
    std::span<const LocalizedText> titles, std::span<const LocalizedText> bodies);

}  // namespace dicehaven
