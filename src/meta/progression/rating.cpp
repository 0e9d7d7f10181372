/*
 * Carries the player's rating from a match's result to the backend. A result or a penalty becomes
 * an MMRUpdater; applying it changes MMR and adds the same amount to the unsent sum. A changed MMR
 * sets off the league, division and bar, then MyRankMode, and is saved on the device. A timer,
 * restarted by each UploadSoon, sends the unsent sum as one statistic.
 */
#include "meta/progression/rating.h"

#include <algorithm>

#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/logins.h"
#include "backend/facade/playfab_client_api.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/board_data.h"
#include "match/match_systems.h"
#include "meta/progression/plus_bonus.h"
#include "meta/progression/progression_texts.h"
#include "meta/progression/rank_service.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

constexpr int kDivisionPoints = 100;
// Five divisions of 100 make 500 points a league, and the five leagues below AllStars fill the
// 2500. Change one of these constants and the others must follow, or Standing::Of casts to the
// wrong league.
constexpr int kDivisions = 5;
constexpr int kAllStarsRating = 2500;
// Stands in for the leaderboard place in AllStars until the server's is known, and shows as
// "#100".
constexpr int kUnknownPosition = 100;
// The score screen's rank panel is open by then.
constexpr float kSecondsToChange = 4;
constexpr float kSecondsToUpload = 5;

// A rematch is played for the stakes alone.
bool IsRatedMatch() {
  return CurrentTable().IsOnline() && CurrentTable().IsRanked() &&
         !DizozezaMirror::RoomProperties().Has(RoomKeys::kRematch);
}

// The limits themselves belong to the lower step: 1001 costs 25, 1000 and 501 cost 20, and 500
// costs nothing.
int PenaltyForLeaving(int rating) { return rating > 1000 ? 25 : rating > 500 ? 20 : 0; }

// Each call puts the upload off anew.
void UploadSoon(CoreContext& core) {
  core.isSendDataToPlayFab(true);
  core.sendDataToPlayFabEntity()->ReplaceDecreasingTimerCore(kSecondsToUpload);
}

// The sum of changes the backend has not been given; without the component it is 0.
int UnsentRatingChange(CoreContext& core) {
  return core.hasMMRForSendToPlayfab() ? core.mMRForSendToPlayfab().value : 0;
}
void AddUnsentChange(CoreContext& core, int change) {
  core.ReplaceMMRForSendToPlayfab(UnsentRatingChange(core) + change);
}

class LoadMMRSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

  void Initialize() override {
    core.ReplaceMMR(Prefs::GetInt(PrefsKeys::MMRKey()));
    core.CreateEntity().isShowMMRUIInstant(true);
    Log::Info("isShowMMRUIInstant");
  }
};

// A rated match leaves a mark on the device until its result is in. One found at the next start was walked out of.
class DecreaseMMRWhenStartGameSystem final : public FlagSystem {
 public:
  explicit DecreaseMMRWhenStartGameSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::StartGame) {}

 private:
  void Execute(GameEntity&) override {
    if (!IsRatedMatch()) return;
    // Without a mark, this match sets it and is done. A mark already there is from an earlier
    // match: its penalty falls now, and the mark stays to serve the match that is starting.
    if (!Prefs::HasKey(PrefsKeys::DecreaseMMRKey())) return Prefs::SetString(PrefsKeys::DecreaseMMRKey(), "1");
    if (core.mMR().value <= kDivisionPoints) return;
    if (const int penalty = PenaltyForLeaving(core.mMR().value)) core.CreateEntity().AddMMRUpdater(-penalty);
    UploadSoon(core);
  }
};

class CreateMMRUpdaterWhenWinnerSystem final : public FlagSystem {
 public:
  explicit CreateMMRUpdaterWhenWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}

 private:
  void Execute(GameEntity& winner) override {
    const bool won = winner.isSelf();
    if (!IsRatedMatch()) return;
    // The score screen hears it in this frame, which is all it lives.
    core.isPlayRankDemoteAnimation(!won);
    // Worked out before the delay, with the league and rating as they stand at the end of the
    // match.
    const int change = won ? Gain(winner.winType().Type) : -Loss(winner.winType().Type);
    // The result is in, so the next start must not take this match for one that was walked out of.
    Prefs::DeleteKey(PrefsKeys::DecreaseMMRKey());
    GameController::instance->DoActionWithDelay(kSecondsToChange, [this, change, won] {
      core.CreateEntity().AddMMRUpdater(change);
      if (won && core.isPlusAccount()) ShowNotice(kMorePointsForPlus, 4);
      core.CreateEntity().isShowMMRUIAnimate(true);
      UploadSoon(core);
    });
  }

  int Gain(WinType type) const {
    const int points = RankService::instance->PointsForWin(core.mMREntity()->league().value, type);
    if (!core.hasLootBoxNewRewardMoreLeaguePoints()) return points;
    // Multiplied before dividing, as percent / 100 alone would be 0 in integers: 30 points with 15
    // percent more give 30 + 450 / 100 = 34.
    return points + points * core.lootBoxNewRewardMoreLeaguePoints().percent / 100;
  }
  int Loss(WinType type) const {
    // Returned as a positive number and never above the rating: a loss of 30 at a rating of 12
    // costs 12.
    return std::min(RankService::instance->PointsForLoss(core.mMREntity()->league().value, type), core.mMR().value);
  }
};

// The request stays until the end of the frame, for the weekly statistics to read.
class UpdateMMRWhenMMRUpdaterSystem final : public CoreReactiveSystem {
 public:
  explicit UpdateMMRWhenMMRUpdaterSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MMRUpdater)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasMMRUpdater(); }
  void Execute(CoreEntity& request) override {
    // Cut here, so that the backend's sum does not sink below zero either.
    const int change = std::max(WithPlusBonus(core, request.mMRUpdater().value), -core.mMR().value);
    core.ReplaceMMR(core.mMR().value + change);
    // Takes the change after the bonus and the cut, so the unsent sum moves exactly as the rating
    // did.
    AddUnsentChange(core, change);
  }
};

class RatingSystem : public CoreReactiveSystem {
 public:
  explicit RatingSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::MMR)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasMMR(); }
};

class UpdateLeagueWhenMMRSystem final : public RatingSystem {
 public:
  using RatingSystem::RatingSystem;

 private:
  void Execute(CoreEntity& player) override {
    // The place matters only in AllStars; Standing::Of ignores it below 2500.
    const auto position = core.hasMyPositionOnServer() ? std::optional(core.myPositionOnServer().pos) : std::nullopt;
    const Standing standing = Standing::Of(player.mMR().value, position);
    player.ReplaceLeague(standing.league);
    player.ReplaceLeagueDivision(standing.division);
    player.ReplaceLeagueBar(standing.bar);
  }
};

class CreateMyRankModeSystem final : public CoreReactiveSystem {
 public:
  explicit CreateMyRankModeSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::League)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasLeague(); }
  void Execute(CoreEntity& player) override {
    // Replacing MMR sends the rating through the league systems once more, this time with a bar of
    // 0. The league and division are right already, since Standing::Of gives Bronze 1 for anything
    // up to 0.
    if (player.mMR().value < 0) player.ReplaceMMR(0);
    core.ReplaceMyRankMode(player.league().value, player.leagueDivision().value);
  }
};

class SendMmrStatisticsSystem final : public CoreReactiveSystem {
 public:
  explicit SendMmrStatisticsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DecreasingTimerCore)) {}

 private:
  bool Filter(const CoreEntity& timer) const override {
    return timer.isSendDataToPlayFab() && timer.hasDecreasingTimerCore() && timer.decreasingTimerCore().Value < 0;
  }
  void Execute(CoreEntity& timer) override {
    // Destroyed first, so that one countdown sends once. Without a login the sum stays unsent
    // until a later UploadSoon runs out.
    timer.Destroy();
    if (IsBackendLoggedIn(core)) OnceRead(AccountPart::Statistics, Upload);
  }

  static void Upload() {
    // What is on its way is off the books, so a change made meanwhile is neither lost nor sent twice.
    const int sent = UnsentRatingChange(Core());
    AddUnsentChange(Core(), -sent);
    Core().CreateEntity().isUploadingDataToServerStarted(true);
    PlayFabClientAPI::UpdatePlayerStatistics(
        {.Statistics = {{PrefsKeys::MMRS2Key(), sent}}},
        [](const UpdatePlayerStatisticsResult&) { Core().CreateEntity().isUploadingDataToServerFinished(true); },
        [sent](const PlayFabError&) {
          // Adds back instead of replacing: if 25 were on their way and 30 came meanwhile, a
          // failure leaves 55 unsent.
          AddUnsentChange(Core(), sent);
          Core().CreateEntity().isUploadingDataToServerFailed(true);
        });
  }
};

class SaveMMRSystem final : public RatingSystem {
 public:
  using RatingSystem::RatingSystem;

 private:
  void Execute(CoreEntity& player) override { Prefs::SetInt(PrefsKeys::MMRKey(), player.mMR().value); }
};

}  // namespace

Standing Standing::Of(int rating, std::optional<int> leaderboard_position) {
  if (rating >= kAllStarsRating) return {RankMode::AllStars, leaderboard_position.value_or(kUnknownPosition), 0};
  // The - 1 lets a full hundred close its division: 500 gives 499 / 100 = 4, Bronze 5 with a bar
  // of 100, while 501 gives 5, Silver 1 with a bar of 1. A rating of 0 is Bronze 1 with an empty
  // bar.
  const int divisions_passed = rating > 0 ? (rating - 1) / kDivisionPoints : 0;
  return {static_cast<RankMode>(divisions_passed / kDivisions), divisions_passed % kDivisions + 1,
          rating - divisions_passed * kDivisionPoints};
}

MMRFeature::MMRFeature(Contexts& contexts) : Feature("MMRFeature") {
  // Listed along the path of a change: the requests, the rating, its league, MyRankMode, then the
  // upload and the save.
  Add<LoadMMRSystem>(contexts);
  Add<DecreaseMMRWhenStartGameSystem>(contexts);
  Add<CreateMMRUpdaterWhenWinnerSystem>(contexts);
  Add<UpdateMMRWhenMMRUpdaterSystem>(contexts);
  Add<UpdateLeagueWhenMMRSystem>(contexts);
  Add<CreateMyRankModeSystem>(contexts);
  Add<SendMmrStatisticsSystem>(contexts);
  Add<SaveMMRSystem>(contexts);
}

}  // namespace dicehaven
