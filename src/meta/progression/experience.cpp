/*
 * Turns the end of a match into experience points, and experience into levels. A winner leads to a
 * request entity carrying the points; the next system adds them to the player's experience, which
 * wakes the level system and then the one that saves. The order in which the feature adds the
 * systems matters, as saving reads a level that the level system sets on its first run.
 */
#include "meta/progression/experience.h"

#include <algorithm>

#include "app/prefs_keys.h"
#include "engine/prefs.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/flow/score_screen.h"
#include "match/flow/seats.h"
#include "match/match_systems.h"
#include "meta/progression/experience_view.h"
#include "meta/progression/plus_bonus.h"

namespace dicehaven {
namespace {

class LoadExperienceSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

  void Initialize() override { core.ReplaceExperience(Prefs::GetInt(PrefsKeys::ExperienceKey())); }
};

class CreateExperienceUpdaterWhenWinnerSystem final : public FlagSystem {
 public:
  explicit CreateExperienceUpdaterWhenWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}

 private:
  void Execute(GameEntity& winner) override {
    // The winner may be either player, so the own seat is the winner's or the one opposite.
    const Seat own = winner.isSelf() ? SeatOf(winner) : Rival(SeatOf(winner));
    // From the board itself: the pip counters hear of the last move only later in this frame.
    const Board& board = BackgammonSerivce::instance->board;
    // Positive when the rival has more pips left: 40 against 0 gives 40, while losing with 30 left
    // against 0 gives -30.
    const int pip_lead = PipCount(board, Rival(own)) - PipCount(board, own);
    ExperienceView::instance->FloatingXpStart = ScoreScreenView::instance->ExperiencePlace;
    core.CreateEntity().AddExperienceUpdater(
        ExperienceService::instance->PointsForMatch(CurrentTable().IsOnline(), winner.isSelf(), pip_lead));
  }
};

class UpdateExperienceWhenExperienceUpdaterSystem final : public CoreReactiveSystem {
 public:
  explicit UpdateExperienceWhenExperienceUpdaterSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::ExperienceUpdater)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasExperienceUpdater(); }
  void Execute(CoreEntity& request) override {
    const int points = WithPlusBonus(core, request.experienceUpdater().value);
    // The points are read before this because the request goes either way, even when nothing is
    // earned. If its entity also holds the experience, only the request is removed, as destroying
    // the entity would lose the experience.
    request.hasExperience() ? request.RemoveExperienceUpdater() : request.Destroy();
    if (!IsEarning()) return;
    core.ReplaceExperience(core.experience().value + points);
    ExperienceView::instance->NoteGain(points);
  }

  // Nothing is earned by watching, or in a match that the players arranged themselves.
  bool IsEarning() const {
    using enum TableValues::SubGameMode;
    const auto kind = CurrentTable().MySubGameMode;
    return !core.hasSpectatingGame() && kind != Custom && kind != Friends;
  }
};

// The backend may raise the level alone.
class ExperienceSystem : public CoreReactiveSystem {
 public:
  explicit ExperienceSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Experience), Added(CoreMatcher::Level)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasExperience(); }
};

// One level a frame: carrying the rest over wakes it again.
class UpdateLevelWhenExperienceSystem final : public ExperienceSystem {
 public:
  using ExperienceSystem::ExperienceSystem;

 private:
  void Execute(CoreEntity& player) override {
    if (player.hasLevel()) {
      player.ReplacePreviousLevel(player.level().value);
    } else {
      player.AddLevel(Prefs::GetInt(PrefsKeys::LevelKey()));
    }
    const int cap = ExperienceService::instance->CapOf(player.level().value);
    // Exactly at the cap the level stays. With caps of 100 and then 120, 250 points become 150 one
    // level up, then 30 two levels up on the next pass.
    if (player.experience().value <= cap) return;
    player.ReplaceExperience(player.experience().value - cap);
    player.ReplaceLevel(player.level().value + 1);
  }
};

class SaveExperienceWhenExperienceSystem final : public ExperienceSystem {
 public:
  using ExperienceSystem::ExperienceSystem;

 private:
  void Execute(CoreEntity& player) override {
    Prefs::SetInt(PrefsKeys::ExperienceKey(), player.experience().value);
    Prefs::SetInt(PrefsKeys::LevelKey(), player.level().value);
  }
};

}  // namespace

int ExperienceService::CapOf(int level) const {
  // Levels beyond the table use its last cap and negative ones its first; the table needs at least
  // one entry.
  return LevelsCap.at(std::clamp(level, 0, static_cast<int>(LevelsCap.size()) - 1));
}

int ExperienceService::PointsForMatch(bool online, bool won, int pip_lead) const {
  // The rate is a plain multiplier, and the cast drops the fraction toward zero: at 0.5 a lead of
  // 25 gives 12, and -25 gives -12.
  const int bonus = static_cast<int>(XpBouncePercentPerRemainingMove * static_cast<float>(pip_lead));
  if (won) return (online ? ChangeXpPerOnlineWin : ChangeXpPerOfflineWin) + bonus;
  // A loss still earns at least 1, where 10 points with a bonus of -12 would come to -2.
  return std::max(1, (online ? ChangeXpPerOnlineLose : ChangeXpPerOfflineLose) + bonus);
}

REGISTER_VIEW(ExperienceService);

ExperienceFeature::ExperienceFeature(Contexts& contexts) : Feature("RankFeature") {
  Add<LoadExperienceSystem>(contexts);
  Add<CreateExperienceUpdaterWhenWinnerSystem>(contexts);
  Add<UpdateExperienceWhenExperienceUpdaterSystem>(contexts);
  Add<UpdateLevelWhenExperienceSystem>(contexts);
  Add<SaveExperienceWhenExperienceSystem>(contexts);
}

}  // namespace dicehaven
