/*
 * Keeps what the rate-us panel and the rewarded pop-up need to know between games and between
 * starts. The start-up systems load the stored rating and reward into the core context and count
 * the start; the reactive ones follow the context and write to the prefs. The views only change
 * components, and the saving follows from that. Values written to the prefs here reach the context
 * again through LoadRateUsSystem at the next start.
 */
#include "shell/rate/rate_us_feature.h"

#include <fmt/core.h>

#include "app/analytics/analytics_service.h"
#include "app/prefs_keys.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"

namespace dicehaven {
namespace {

// A game that a stranger watches, or a match against the computer, leaves the streak as it is.
class CreateRateUsWinStreakWithWinnerSystem final : public GameReactiveSystem {
 public:
  explicit CreateRateUsWinStreakWithWinnerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner)) {}

 private:
  bool Filter(const GameEntity& winner) const override {
    return winner.isWinner() && core.hasCurrentBoard() && CurrentTable().IsOnline() &&
           CurrentTable().MySubGameMode != TableValues::SubGameMode::Spectate;
  }
  void Execute(GameEntity& winner) override {
    const int wins = core.hasRateUsWinStreak() ? core.rateUsWinStreak().wins : 0;
    // The winner's entity may be the opponent's, and then the streak falls to 0. Two own wins in a
    // row go from 0 to 1 to 2, the number the menu asks for before it offers the pop-up.
    core.ReplaceRateUsWinStreak(winner.isSelf() ? wins + 1 : 0);
  }
};

class LoadRateUsSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    // Replacing the component may wake SaveRateUsSystem, which finds the key present and neither
    // stores nor reports the rating again.
    if (const auto stars = Prefs::FindInt(PrefsKeys::GetAlreadyRatedKey())) core.ReplacePlayerAlreadyRateUs(*stars);
    if (Prefs::FindInt(PrefsKeys::GetAlreadyCollectedRateRewardKey())) core.isPlayerCollectedRateUsReward(true);
  }
};

// Stores the rating under `key` unless one is stored already, and tells the analytics.
void StoreFirstRating(const char* key, std::string_view event, int stars) {
  // Tests whether the key exists, not its value, so a stored 0 would count as a rating too. After
  // a first 3 and a later 5, the prefs keep the 3 and the analytics hear only of the 3.
  if (Prefs::FindInt(key)) return;
  Prefs::SetInt(key, stars);
  // The stars become part of the event's name, as in "PlayerAlreadyRateUs3".
  AnalyticsService::SendCustomEvent(fmt::format("{}{}", event, stars));
}

class SaveRateUsSystem final : public CoreReactiveSystem {
 public:
  explicit SaveRateUsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayerAlreadyRateUs)) {}

 private:
  bool Filter(const CoreEntity& rating) const override { return rating.hasPlayerAlreadyRateUs(); }
  void Execute(CoreEntity& rating) override {
    StoreFirstRating(PrefsKeys::GetAlreadyRatedKey(), "PlayerAlreadyRateUs", rating.playerAlreadyRateUs().stars);
  }
};

class SaveRewardedRateUsSystem final : public CoreReactiveSystem {
 public:
  explicit SaveRewardedRateUsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayerAlreadyRewardedRateUs)) {}

 private:
  bool Filter(const CoreEntity& rating) const override { return rating.hasPlayerAlreadyRewardedRateUs(); }
  void Execute(CoreEntity& rating) override {
    StoreFirstRating(PrefsKeys::GetAlreadyRewardedRatedKey(), "PlayerAlreadyRewardedRateUs",
                     rating.playerAlreadyRewardedRateUs().stars);
  }
};

void StoreRewardCollected() {
  // Both reward systems come through here, so the key is written once, whichever comes first.
  if (!Prefs::FindInt(PrefsKeys::GetAlreadyCollectedRateRewardKey())) {
    Prefs::SetInt(PrefsKeys::GetAlreadyCollectedRateRewardKey(), 1);
  }
}

class SaveRateUsRewardSystem final : public CoreReactiveSystem {
 public:
  explicit SaveRateUsRewardSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayerAlreadyRewardedRateUs)) {}

 private:
  bool Filter(const CoreEntity& rating) const override { return rating.hasPlayerAlreadyRewardedRateUs(); }
  // Writes the key only; the context's own flag is not raised here.
  void Execute(CoreEntity&) override { StoreRewardCollected(); }
};

// The plain panel's coins count as collected at the next start too, so that rating again pays nothing.
class SaveCollectedRateUsRewardSystem final : public CoreReactiveSystem {
 public:
  explicit SaveCollectedRateUsRewardSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayerCollectedRateUsReward)) {}

 private:
  bool Filter(const CoreEntity& holder) const override { return holder.isPlayerCollectedRateUsReward(); }
  void Execute(CoreEntity&) override { StoreRewardCollected(); }
};

class InitalizeLoginNumSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    const auto starts = Prefs::FindInt(PrefsKeys::LoginsNumkey());
    // The first start stores 1. The menu sets the count to -1 when it offers the pop-up, so the
    // next starts give 0, 1, 2 and 3, and the fourth is the first to reach the 3 that the menu
    // wants.
    Prefs::SetInt(PrefsKeys::LoginsNumkey(), starts ? *starts + 1 : 1);
  }
};

}  // namespace

RateUsFeature::RateUsFeature(Contexts& contexts) : Feature("RateUsFeature") {
  Add<CreateRateUsWinStreakWithWinnerSystem>(contexts);
  Add<LoadRateUsSystem>(contexts);
  Add<SaveRateUsSystem>(contexts);
  Add<SaveRewardedRateUsSystem>(contexts);
  Add<SaveRateUsRewardSystem>(contexts);
  Add<SaveCollectedRateUsRewardSystem>(contexts);
  Add<InitalizeLoginNumSystem>(contexts);
}

}  // namespace dicehaven
