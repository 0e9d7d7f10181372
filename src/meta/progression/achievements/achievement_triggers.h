#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/date_time.h"
#include "ecs/ecs.h"
#include "rules/place.h"

namespace dicehaven {

// Adds the systems that watch what earns each achievement, after the feature's own: first the two that keep the coins
// and the login days, then one for each achievement that wakes on a component, in the order of their indices. Each asks
// for its achievement with `RequestAchievment` and shows its card's progress with `CurrentProgress`; neither looks at
// what is granted already, as the grant drops a second request.
void AddAchievementTriggers(Feature& feature, Contexts& contexts);
// The indices that those systems ask for, in their order. The others are asked for where they are earned.
std::vector<int> TriggeredAchievements();

// The rules behind them, on plain values.
namespace achievement_rules {

// The logins on days in a row, after `days` of them up to `last`: a login on the same date keeps the count, one on the
// next date adds one, any other starts again at one.
int ConsecutiveDays(int days, const QnDateTime& last, const QnDateTime& now);

// Where one checker stands.
struct CheckerSpot {
  Seat owner = Seat::One;
  Place place = 0;
};

// The checkers on the bar of the player's rival.
int OnRivalsBar(std::span<const CheckerSpot> checkers, Seat player);
// A rival checker is on the bar while each point of the player's home board holds one of the player's own.
bool HasClosedOut(std::span<const CheckerSpot> checkers, Seat player);
// What a change of turn adds to the rival checkers that the player has hit: as the player's turn begins, nothing, and
// the bar is remembered; as the rival's begins, what has come onto the bar since then. Checkers that re-enter are
// never taken off, since the bar is counted afresh at each of the player's turns.
int HitsGained(bool players_turn, int on_rivals_bar, std::optional<int> when_players_turn_began);

}  // namespace achievement_rules
}  // namespace dicehaven
