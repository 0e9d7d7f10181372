/*
 * Answers what a win or a loss is worth in a league, and builds the picture of a rank from a
 * league and division or from a player's properties. At start-up it also hands the latter to
 * PlayerLooks.
 */
#include "meta/progression/rank_service.h"

#include <fmt/format.h>

#include "app/player_looks.h"
#include "base/enum_names.h"
#include "ecs/ecs.h"
#include "protocol/property_keys.h"
#include "protocol/property_table.h"

namespace dicehaven {
namespace {

constexpr int kTestRatingChange = 25;
constexpr float kTestUploadSeconds = 1;

void ChangeRatingForTest(int change) {
  Core().CreateEntity().AddMMRUpdater(change);
  Core().isSendDataToPlayFab(true);
  // Raising the flag above creates the entity that carries the timer, so it has to come first.
  Core().sendDataToPlayFabEntity()->ReplaceDecreasingTimerCore(kTestUploadSeconds);
  RankService::TestShowMMRUAnimated();
}

}  // namespace

void RankService::TestShowMMRUIInstant() { Core().CreateEntity().isShowMMRUIInstant(true); }
void RankService::TestShowMMRUAnimated() { Core().CreateEntity().isShowMMRUIAnimate(true); }
void RankService::TestIncreaseMMR() { ChangeRatingForTest(kTestRatingChange); }
void RankService::TestDeccreaseMMR() { ChangeRatingForTest(-kTestRatingChange); }

int RankService::PointsForWin(RankMode league, WinType type) const {
  return change_per_win_[static_cast<size_t>(league)] + BonusFor(type);
}

// The result is subtracted by its caller; the bonus of a gammon or backgammon is added here just
// as for a win.
int RankService::PointsForLoss(RankMode league, WinType type) const {
  return change_per_loss_[static_cast<size_t>(league)] + BonusFor(type);
}

int RankService::BonusFor(WinType type) const {
  return type == WinType::backgammon ? backgammon_bonus_ : type == WinType::gammon ? gammon_bonus_ : 0;
}

SceneValue RankService::FrameOf(RankMode league, int division) const {
  SceneValue::Record frame{{"border", borders_[static_cast<size_t>(league)]}};
  if (league == RankMode::AllStars) {
    // Here the division is a leaderboard place, 7 giving "#7"; in the other leagues 3 picks
    // division_sprites_[2].
    frame.emplace_back("place", fmt::format("#{}", division));
  } else if (division >= 1 && division <= std::ssize(division_sprites_)) {
    frame.emplace_back("division", division_sprites_[division - 1]);
  }
  return frame;
}

SceneValue RankService::FrameOf(const PropertyTable& card) const {
  const auto league = ParseEnum<RankMode>(card.Get(PlayerKeys::kRankMode));
  if (!league) return SceneValue::Record{};
  // A missing division counts as 0, which below AllStars leaves a border without a division
  // picture.
  return FrameOf(*league, card.GetInt(PlayerKeys::kRankDivision).value_or(0));
}

REGISTER_VIEW(RankService);

// The match shows a player's rank through this.
[[maybe_unused]] const bool kRankHandedIn = [] {
  // This runs during static initialisation, so the service is looked up at each call and not here.
  PlayerLooks::Get().RankFrame = [](const PropertyTable& card) { return RankService::instance->FrameOf(card); };
  return true;
}();

}  // namespace dicehaven
