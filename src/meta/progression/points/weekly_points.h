#pragma once

#include <optional>

#include "ecs/ecs.h"
#include "rules/win_type.h"
#include "values/table_values.h"

namespace dicehaven {

// How an online match against strangers ended, as its points see it.
struct MatchEnd {
  // The table's ticket price.
  int ticket = 0;
  bool won = false;
  WinType type = WinType::normal;
  // The pips the loser still had to travel, while the match counts them.
  std::optional<int> loser_pips;
};

// Only online tables against strangers: not the computer's, not a game between friends, not a watched match.
bool EarnsWeeklyPoints(const TableValues& table);
// What the match earns or costs on the day's and the week's boards: the ticket, 5, a third of the loser's pips and 15
// for a gammon or 50 for a backgammon, won in full, or lost with only half the ticket.
int WeeklyPointsOf(const MatchEnd& end);

// After each online match against strangers, puts its points on an `IncreaseDailyAndWeeklyPoints` of their own for the
// score screen to show. No total is kept of them.
class DailyAndWeeklyLeaderboardsFeature final : public Feature {
 public:
  explicit DailyAndWeeklyLeaderboardsFeature(Contexts& contexts);
};

}  // namespace dicehaven
