#include "kit/navigation/swiping.h"

#include <algorithm>
#include <array>

#include "app/game_controller.h"
#include "ecs/ecs.h"

namespace dicehaven {
namespace {

// Stops the pages from turning behind its pop-up.
class SwipProhibitor final : public View {
  static constexpr float kDelay = 0.2f;

  void Create() override {
    // The kit also serves scenes that have no pages to turn.
    if (!GameController::instance) return;
    pop_up_.OnShowStart(WhileAlive([this] { ProhibitOn(); }));
    pop_up_.OnHideStart(WhileAlive([this] { ProhibitOff(); }));
  }
  void ProhibitOn() {
    After(kDelay, [] { GameController::instance->SwipeProhibit = true; });
  }
  void ProhibitOff() {
    StopAllRoutines();
    GameController::instance->SwipeProhibit = false;
  }

  Panel pop_up_ = node().As<Panel>();
};
REGISTER_VIEW(SwipProhibitor);

}  // namespace

std::optional<int> SwipeStepOn(GamePagesToBrows page, const Swipe& swipe) {
  const bool is_there = Core().hasWhatIsPlayerDoing() && Core().whatIsPlayerDoing().BrowsingPage == page;
  if (!is_there || GameController::instance->SwipeProhibit) return std::nullopt;
  if (swipe.direction == Swipe::Direction::Left) return 1;
  if (swipe.direction == Swipe::Direction::Right) return -1;
  return std::nullopt;
}

std::optional<int> ShopTabAfterSwipe(std::span<const int> tabs, int tab, int step, float start_height) {
  // These tabs hold a list that scrolls sideways itself, so only a swipe above or below it counts.
  const bool began_on_list = tab >= 2 && tab <= 5 && start_height >= 125 && start_height <= 900;
  const auto place = std::ranges::find(tabs, tab) - tabs.begin();
  const auto next = place + step;
  if (began_on_list || place == std::ssize(tabs) || next < 0 || next >= std::ssize(tabs)) return std::nullopt;
  return tabs[next];
}

std::optional<int> LeaderboardTabAfterSwipe(int tab, int step) {
  constexpr std::array<int, 4> kRows[] = {{0, 1, 2, 3}, {4, 7, 5, 6}};
  for (const auto& row : kRows) {
    const auto place = std::ranges::find(row, tab) - row.begin();
    if (place == std::ssize(row)) continue;
    const auto next = place + step;
    if (next < 0 || next >= std::ssize(row)) return std::nullopt;
    return row[next];
  }
  return tab + step;
}

}  // namespace dicehaven
