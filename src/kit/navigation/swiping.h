#pragma once

#include <optional>
#include <span>

#include "engine/view.h"
#include "values/game_pages.h"

// Sideways swipes turn the pages of the menu, the shop and the leaderboard. Each of these views overrides
// View::OnSwipe and asks here what the swipe means to it.
namespace dicehaven {

// +1 for a swipe to the left and -1 for one to the right. Nothing for any other, when the player is not on `page`,
// and while a pop-up that holds a SwipProhibitor is open.
std::optional<int> SwipeStepOn(GamePagesToBrows page, const Swipe& swipe);

// The tab that a step leads to along the shop's `tabs`, in the order they stand; nothing where it leads nowhere.
std::optional<int> ShopTabAfterSwipe(std::span<const int> tabs, int tab, int step, float start_height);
std::optional<int> LeaderboardTabAfterSwipe(int tab, int step);

}  // namespace dicehaven
