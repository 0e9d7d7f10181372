#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dicehaven {

// "24_NormalTurnTime_30_12": the clock of the seat on turn as the room server keeps it, which a game that has rejoined
// a match asks for with "Request" and the server alone answers. The whole seconds left of the running time, which is
// the turn's own until that is spent and the seat's reserve after it, then which of the two runs, then the reserve
// left to seats 1 and 2.
struct TurnClock {
  static constexpr std::string_view kRequest = "Request";

  int seconds = 0;
  bool in_reserve = false;
  std::array<int, 2> reserves{};

  static std::optional<TurnClock> Parse(std::string_view text);
  std::string ToText() const;
};

}  // namespace dicehaven
