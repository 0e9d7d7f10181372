/*
 * Merges the backend's statistics into the device's counters and uploads the result. A login or a
 * refresh puts a result on a game entity, from which the list moves to the PlayFab entity; the
 * RecieveStatistics flag then starts the merge, which marks the statistics as read and asks for an
 * upload. Changes of watched components ask for uploads too, but those are dropped until that
 * first merge, so that a fresh device can't overwrite the backend with its starting values. Merge
 * and upload share the table built by `UploadedCounters`.
 */
#include "meta/progression/statistics_sync.h"

#include <algorithm>

#include "app/prefs_keys.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "backend/playfab/operator_news.h"
#include "backend/playfab/playfab_login.h"
#include "engine/prefs.h"
#include "meta/economy/unsent_changes.h"
#include "meta/economy/vouchers/owed_pack.h"
#include "meta/progression/statistics.h"
#include "meta/shop/markets_service.h"

namespace dicehaven {
namespace {

// A statistic that the client owns, and where its value lives.
struct Counter {
  // `kLargerWins` takes the backend's value only when it is greater, `kBackendWins` takes it
  // whatever it is, and `kUploadOnly` never takes it.
  enum Merge { kLargerWins, kBackendWins, kUploadOnly };

  std::string name;
  Merge merge;
  std::function<int()> get;
  // Empty for `kUploadOnly`, so the merge must skip those: calling an empty `std::function`
  // throws.
  std::function<void(int)> set;
};

// What every upload carries.
std::vector<Counter> UploadedCounters(CoreContext& core) {
  using enum Counter::Merge;
  // The getters read the components when called, not when the list is built, so a value set
  // earlier in a merge is seen by later calls.
  std::vector<Counter> counters = {
      {"Credit", kLargerWins, [&] { return core.credit().Value; }, [&](int n) { core.ReplaceCredit(n); }},
      {"Ticket", kLargerWins, [&] { return core.ticket().Value; }, [&](int n) { core.ReplaceTicket(n); }},
      {"XP", kLargerWins, [&] { return core.experience().value; }, [&](int n) { core.ReplaceExperience(n); }},
      {"CurrentLevel", kLargerWins, [&] { return core.experienceEntity()->level().value; },
       [&](int n) { core.experienceEntity()->ReplaceLevel(n); }},
      {"Estate", kBackendWins, [&] { return core.myEstate().Value; }, [&](int n) { core.ReplaceMyEstate(n); }},
      {"WeeklyTournament", kBackendWins,
       [&] { return core.hasWeeklyTournamentXp() ? core.weeklyTournamentXp().value : 0; },
       [&](int n) { core.ReplaceWeeklyTournamentXp(n); }},
      {"RecSpO", kUploadOnly, [&] { return core.myRecommendedSpecialOffer().id; }},
      {"ShopPurchase", kUploadOnly, [&] { return core.totalShopPurchasesInIRT().value; }},
      {"zip", kUploadOnly, [] { return Prefs::GetInt("zip"); }},
      {"BpLevel", kUploadOnly,
       [&] {
         const CoreEntityRef pass = core.battlePassEntity();
         // Without a pass, or before it has a level, 0 is uploaded.
         return pass && pass->hasBpCurrentLevel() ? pass->bpCurrentLevel().vlu : 0;
       }},
  };
  // The lambdas outlive the loop. They may hold `count` by reference only because it refers to an
  // element of a static table; a copy made for each turn would be gone when they are called.
  for (const MatchCounter& count : MatchCounters()) {
    counters.push_back({count.statistic, kLargerWins, [&] { return count.get(*core.statisticEntity()); },
                        [&](int n) { count.set(*core.statisticEntity(), n); }});
  }
  return counters;
}

// Their owners upload these, or only the server writes them; the backend's value always holds.
void ApplyIfOwnedElsewhere(CoreContext& core, const StatisticValue& statistic) {
  const auto& [name, value, version] = statistic;
  // Read anew for each statistic: "Lootbox" and "Lootbox_Legendary" arrive one by one, and each
  // must keep the number the other has just set.
  const auto [normal_boxes, legendary_boxes] = core.numberOfOwnedLootBoxes();
  // The backend has not heard of the change that still waits for its upload.
  const int unsent_rating = core.hasMMRForSendToPlayfab() ? core.mMRForSendToPlayfab().value : 0;
  // With 1200 from the backend and -25 unsent the rating becomes 1175; with 10 and -25 it stops at
  // 0.
  if (name == PrefsKeys::MMRS2Key()) core.ReplaceMMR(std::max(value + unsent_rating, 0));
  if (name == "SeasonalMMR") core.ReplaceSeasonalMMR(value);
  // Boxes the backend has not yet confirmed stay, and are sent again.
  const bool boxes_unsent = UnsentChange("Lootbox").IsMarked();
  if (name == "Lootbox" && !boxes_unsent) core.ReplaceNumberOfOwnedLootBoxes(value, legendary_boxes);
  if (name == "Lootbox_Legendary" && !boxes_unsent) core.ReplaceNumberOfOwnedLootBoxes(normal_boxes, value);
}

// A negative stock of boxes is written off; a deep one costs the tickets too. A failed upload is made good by the next
// read.
void BakhiyehLootSystem(CoreContext& core) {
  constexpr int kDeepestForgivenDebt = -20;
  constexpr int kTicketsAfterDeepDebt = 10;
  const int boxes = core.numberOfOwnedLootBoxes().Value_Normal;
  if (boxes >= 0) return;
  // At -5 or -20 boxes the tickets stay; at -21 they are set to 10.
  if (boxes < kDeepestForgivenDebt) core.ReplaceTicket(kTicketsAfterDeepDebt);
  core.ReplaceNumberOfOwnedLootBoxes(0, 0);
  // Sent directly because the boxes are not among the uploaded counters. The tickets are read
  // after the change above, so the new number goes out.
  BackendService::UpdatePlayerStatistics({{{"Lootbox", 0}, {"Ticket", core.ticket().Value}, {"Lootbox_Legendary", 0}}});
}

void ApplyStatisticsFromPlayfab(CoreContext& core, bool is_forced, const std::vector<StatisticValue>& statistics) {
  // Both levels are taken before the loop, which may replace the level while the experience still
  // has to be judged by the old one.
  const int own_level = core.experienceEntity()->level().value;
  // A list without a level counts as the same level, which leaves experience to the larger value.
  const int their_level = ValueOf(statistics, "CurrentLevel").value_or(own_level);
  // With level 5 and 900 points here against level 6 and 40 points there, the backend's 40 is
  // taken, though it is smaller. On equal levels the larger value wins.
  const auto backend_wins = [&](const Counter& counter, int value) {
    // Experience counts within its level, so it goes with the higher level.
    if (counter.name == "XP" && their_level != own_level) return their_level > own_level;
    // The device never heard that the backend took these tickets.
    if (counter.name == "Ticket" && IsUnheardPackPaymentTaken(statistics)) return true;
    // Equal values under `kLargerWins` are not set again, so they cause no change and no upload.
    return counter.merge == Counter::kBackendWins || value > counter.get();
  };
  for (const Counter& counter : UploadedCounters(core)) {
    // A name missing from the list gives nothing, and the device's value stays even when the merge
    // is forced.
    const auto value = counter.merge == Counter::kUploadOnly ? std::nullopt : ValueOf(statistics, counter.name);
    if (value && (is_forced || backend_wins(counter, *value))) counter.set(*value);
  }
  for (const StatisticValue& statistic : statistics) ApplyIfOwnedElsewhere(core, statistic);
  // Last, because the debt comes in with "Lootbox" just above, and a ticket count merged
  // afterwards would undo the one set here.
  BakhiyehLootSystem(core);
}

// Nakama's answer reaches its own entity through the facade.
void RequestStatistics() {
  BackendService::GetPlayerStatistics({}, [](const GetPlayerStatisticsResult& result) {
    // The answer comes later, and one that arrives after a switch to another backend is dropped.
    if (BackendService::CurrentBackend() != MyCurrentBackend::Playfab) return;
    Game().CreateEntity().AddGetPlayerStatisticsResult(result.Statistics);
  });
}

class RequestPlayerStatisticsSystem final : public GameReactiveSystem {
 public:
  explicit RequestPlayerStatisticsSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::GetPlayerStatistics)) {}

 private:
  // Requests made before the login are passed over; the login brings a list of its own.
  bool Filter(const GameEntity&) const override { return IsBackendLoggedIn(core); }
  // However many requests the batch holds, one read answers them.
  void ExecuteBatch(Batch<GameEntity>) override { RequestStatistics(); }
};

class CheckPlayerStatisticsOnLoginSystem final : public PlayfabLoginSystem {
  using PlayfabLoginSystem::PlayfabLoginSystem;

  // A new account has none, and that too is an answer.
  void OnLogin(const LoginResult& login) override {
    const auto& statistics = login.InfoResultPayload.PlayerStatistics;
    // A login without statistics must not replace a list already held with an empty one.
    if (!statistics && core.playfabEntity()->hasPlayerStatistics()) return;
    game.CreateEntity().AddGetPlayerStatisticsResult(statistics.value_or(std::vector<StatisticValue>()));
  }
};

class CreatePlaterStatisticsSystem final : public GameReactiveSystem {
 public:
  explicit CreatePlaterStatisticsSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::GetPlayerStatisticsResult)) {}

 private:
  bool Filter(const GameEntity& result) const override { return result.hasGetPlayerStatisticsResult(); }
  void Execute(GameEntity& result) override {
    // The result entity only carries the list here and is then marked for removal.
    core.playfabEntity()->ReplacePlayerStatistics(result.getPlayerStatisticsResult().value);
    result.isDestroyed(true);
  }
};

class CreateSendStatisticsToPlayfabSystem final : public CoreReactiveSystem {
 public:
  // Not each uploaded counter is watched: tickets and the online counts, for example, travel with
  // the next upload, since each carries the whole table.
  explicit CreateSendStatisticsToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Credit), Added(CoreMatcher::MyEstate), Added(CoreMatcher::MMR),
                           Added(CoreMatcher::OfflineGamePlayed), Added(CoreMatcher::OfflineGameWon),
                           Added(CoreMatcher::Level), Added(CoreMatcher::Experience),
                           Added(CoreMatcher::WeeklyTournamentXp)) {}

 private:
  // Several changes in one batch make a single request.
  void ExecuteBatch(Batch<CoreEntity>) override { core.CreateEntity().isSendPlayfabStatistics(true); }
};

class SendStatisticsToPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit SendStatisticsToPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SendPlayfabStatistics)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity> requests) override {
    // Requests are used up even when nothing is sent, so none pile up before the first read.
    for (CoreEntity& request : requests) request.Destroy();
    // The first read asks for an upload of its own.
    if (!HasBeenRead(AccountPart::Statistics)) return;
    UpdatePlayerStatisticsRequest upload;
    for (const Counter& counter : UploadedCounters(core)) {
      // A counter being spent is left out, so this upload leaves the backend's number for it
      // alone.
      if (!MarketsService::IsSpending(counter.name)) upload.Statistics.push_back({counter.name, counter.get()});
    }
    // Announced before the call, so the start precedes the finish or failure even if the answer
    // comes at once. The callbacks hold `this`, so the system has to live until then.
    core.CreateEntity().isUploadingDataToServerStarted(true);
    BackendService::UpdatePlayerStatistics(
        upload, [this](const auto&) { core.CreateEntity().isUploadingDataToServerFinished(true); },
        [this](const PlayFabError&) { core.CreateEntity().isUploadingDataToServerFailed(true); });
  }
};

// Reads afresh: the list that the backend entity holds is old, and merging it again would bring spent coins back.
class RecieveStatisticsFromPlayfabSystem final : public CoreReactiveSystem {
 public:
  explicit RecieveStatisticsFromPlayfabSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RecievePlayfabStatistics)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity> requests) override {
    for (CoreEntity& request : requests) request.Destroy();
    RequestStatistics();
  }
};

}  // namespace

PlayfabStatisticsFeature::PlayfabStatisticsFeature(Contexts& contexts) : Feature("PlayfabStatisticsFeature") {
  Add<RequestPlayerStatisticsSystem>(contexts);
  Add<CheckPlayerStatisticsOnLoginSystem>(contexts);
  // Added after the two systems above, as it consumes the results that they bring about.
  Add<CreatePlaterStatisticsSystem>(contexts);
}

StatisticsUploadFeature::StatisticsUploadFeature(Contexts& contexts) : Feature("StatisticsUploadFeature") {
  Add<CreateSendStatisticsToPlayfabSystem>(contexts);
  // Follows the system that makes the requests, so that a change can go out in the same pass.
  Add<SendStatisticsToPlayfabSystem>(contexts);
  Add<RecieveStatisticsFromPlayfabSystem>(contexts);
}

void RecieveStatisticsFromBackendSystem::Execute(CoreEntity& backend) {
  // Lowered first, so that raising the flag again counts as an addition and wakes this system for
  // the next list.
  backend.isRecieveStatistics(false);
  const std::vector<StatisticValue>& statistics = backend.playerStatistics().value;
  const auto force = ValueOf(statistics, "ForceStats");
  // Without a "ForceStats" statistic the merge is not forced, and `IsNews` is not asked.
  ApplyStatisticsFromPlayfab(core, force && IsNews("ForceStatsNumber", *force), statistics);
  // Must come after the merge and before the upload is handled, which
  // `SendStatisticsToPlayfabSystem` refuses while the statistics are unread.
  MarkRead(AccountPart::Statistics);
  // Asked for outright because a merge may change nothing: with 500 coins here and 300 there no
  // component is replaced, yet the backend needs the 500.
  core.CreateEntity().isSendPlayfabStatistics(true);
}

}  // namespace dicehaven
