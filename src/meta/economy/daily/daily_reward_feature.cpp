/*
 * Finds out when the daily reward is due and does the bookkeeping once it is taken. An entry to
 * the main menu clears the old state, waits for the backend login and reads the last collection;
 * the answer raises isDailyReward or starts a countdown that raises it at its end.
 * ReceivedDailyReward wakes the systems that save the moment, grow the count, pay the coins and
 * lower the flag. The count sets the reward's value, which along with the remaining chances sets
 * that of a credit video. Payment relies on the order in which the constructor adds the systems.
 */
#include "meta/economy/daily/daily_reward_feature.h"

#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "backend/facade/nakama_v2_service.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "meta/economy/daily/daily_reward_views.h"
#include "meta/economy/daily/daily_rules.h"
#include "meta/shop/markets_service.h"

namespace dicehaven {
namespace {

// Of the backend's user data: when the last reward was taken.
constexpr char kLastCollectionKey[] = "NewDailyReward";
// Of the stored settings: the same moment by the device, which nothing reads back.
constexpr char kReceivedTimeKey[] = "DailyRewardReceivedTime";
// A developer's fake date would make the real distance meaningless.
constexpr float kFakeDateCountdownSeconds = 10;

const std::vector<int>& RewardTable() { return MarketsService::instance->DailyRewardsList; }

class InitilizeDailyRewardReceivedTime final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    // On a first start there is no moment to load: the present one is stored and no entity is
    // made. Later starts put the stored moment on a new entity.
    if (!Prefs::HasKey(kReceivedTimeKey)) return Prefs::SetString(kReceivedTimeKey, QnDateTime::Now().ToNewString());
    const std::string stored = Prefs::GetString(kReceivedTimeKey);
    // Text that cannot be parsed is left in the prefs, where the next reward taken overwrites it.
    if (!QnDateTime::IsParsable(stored))
      return Log::Warning("Ignoring the stored \"{}\": \"{}\"", kReceivedTimeKey, stored);
    core.CreateEntity().AddDailyRewardReceivedTime(QnDateTime::Parse(stored));
  }
};

// Whether the reward is due is the backend's to say, once it has a login: each entry to the main menu asks it.
class CreateNewDailyRewardWithOnMainMenuSystem final : public CoreReactiveSystem {
 public:
  explicit CreateNewDailyRewardWithOnMainMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.isOnMainMenu(); }
  // A countdown of an earlier check goes too: the new answer decides.
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Both flags must be down before the answer comes. ApplyLastCollection takes a raised
    // isDailyReward to mean that an answer has already arrived, and would not raise it anew.
    core.isDailyReward(false);
    core.isDailyRewardRemainingTime(false);
    if (DailyRewardView::instance) DailyRewardView::instance->ShowLoading();
    // The login may still be under way when the menu opens, so the question waits for it.
    GameController::instance->DoActionWithDelay([] { return IsBackendLoggedIn(Core()); }, &AskTheBackend);
  }

  // A failure leaves the button loading until the next entry to the menu. A new account has no user data at all, which
  // its read reports as a failure: its first reward is due.
  static void AskTheBackend() {
    const auto give_up = [](const PlayFabError& error) {
      // The empty result has no record in its data, so it takes the same path as an account that
      // has data but never took a reward.
      if (error.ErrorMessage == Nakama_V2Service::kNoDataFound) return ApplyLastCollection({});
      Log::Info("The daily reward's check failed: {}", error.ErrorMessage);
    };
    // The user data is asked for after the time request has succeeded. The time's own result is
    // not read here, but its failure ends the check just as a failed read does.
    BackendService::GetTime(
        {}, [give_up](const GetTimeResult&) { BackendService::GetUserData({}, &ApplyLastCollection, give_up); },
        give_up);
  }

  static void ApplyLastCollection(const GetUserDataResult& result) {
    std::optional<std::string> last;
    // Without a record, last stays empty. A record that cannot be parsed is logged and still
    // handed on, so daily::SecondsUntilReward has to cope with both.
    if (const auto record = result.Data.find(kLastCollectionKey); record != result.Data.end()) {
      last = record->second.Value;
      if (!QnDateTime::IsParsable(*last)) Log::Warning("Ignoring the daily reward's record \"{}\"", *last);
    }
    DailyRewardView* view = DailyRewardView::instance;
    // The answer comes later than the question, and the view may be gone by then. Neither flag is
    // touched in that case, and the next entry to the menu asks again.
    if (!view) return;
    // An empty result means that the reward is due now; otherwise it holds the seconds still to
    // wait. The waiting period in hours is a setting of the view.
    const auto seconds = daily::SecondsUntilReward(last, view->DailyRewardAvailableTimeH, QnDateTime::Now());
    CoreContext& core = Core();
    if (seconds) {
      // The flag comes first because it creates the entity that then carries the timer. Replace
      // also suits a second answer, which finds a timer already there and sets it anew.
      core.isDailyRewardRemainingTime(true);
      const bool fake_date = GameController::instance->UseFakeDateTime;
      core.dailyRewardRemainingTimeEntity()->ReplaceDecreasingTimerCore(fake_date ? kFakeDateCountdownSeconds
                                                                                  : static_cast<float>(*seconds));
      view->ShowCooldown();
    } else if (core.isDailyReward()) {
      // Two quick entries to the menu can leave two questions open, and the first answer may have
      // raised the flag. Raising it again would change nothing and wake nobody, so the view is
      // told directly.
      view->ShowActivated();
    } else {
      core.isDailyReward(true);
    }
  }
};

class CreateNewDailyRewardWithDecreasingTimerSystem final : public CoreReactiveSystem {
 public:
  explicit CreateNewDailyRewardWithDecreasingTimerSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DecreasingTimerCore)) {}

 private:
  // Other timers use the same component, so the flag picks out this countdown. Every new timer
  // value wakes the system, but it lets the entity through only below 0: a timer at exactly 0 runs
  // on, and one that goes from 0.01 to -0.006 has ended.
  bool Filter(const CoreEntity& entity) const override {
    return entity.isDailyRewardRemainingTime() && entity.hasDecreasingTimerCore() &&
           entity.decreasingTimerCore().Value < 0;
  }
  void Execute(CoreEntity& countdown) override {
    // The remaining-time flag sits on this entity, so destroying it ends the waiting state
    // together with the timer.
    countdown.Destroy();
    core.isDailyReward(true);
  }
};

// Systems that wake once a pass for however many rewards were recorded in the last.
class ReceivedDailyRewardSystem : public CoreReactiveSystem {
 public:
  explicit ReceivedDailyRewardSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::ReceivedDailyReward)) {}

 private:
  bool Filter(const CoreEntity& entity) const final { return entity.isReceivedDailyReward(); }
};

class SaveDailyRewardWhenReceivedDailyReward final : public ReceivedDailyRewardSystem {
  using ReceivedDailyRewardSystem::ReceivedDailyRewardSystem;
  void ExecuteBatch(Batch<CoreEntity>) override { Prefs::SetString(kReceivedTimeKey, QnDateTime::Now().ToNewString()); }
};

class LoadNumberOfCollectedDailyRewardsSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    // Setting the count also wakes the system that works out the reward's value, which is how the
    // value comes to exist before any reward is taken in this session.
    core.ReplaceNumberOfCollectedDailyRewards(Prefs::GetInt(PrefsKeys::GetNumberOfCollectedDailyRewardsKey()));
  }
};

class IncreaseNumberOfCollectedDailyRewardsWithDailyRewardReceivedSystem final : public ReceivedDailyRewardSystem {
  using ReceivedDailyRewardSystem::ReceivedDailyRewardSystem;
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Adds 1 per batch, so two rewards recorded in the same pass count as one, just as they are
    // paid once.
    core.ReplaceNumberOfCollectedDailyRewards(core.numberOfCollectedDailyRewards().Value + 1);
  }
};

class SaveNumberOfCollectedDailyRewardsSystem final : public CoreReactiveSystem {
 public:
  explicit SaveNumberOfCollectedDailyRewardsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NumberOfCollectedDailyRewards)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    Prefs::SetInt(PrefsKeys::GetNumberOfCollectedDailyRewardsKey(), core.numberOfCollectedDailyRewards().Value);
  }
};

// Pays the value worked out before the count grew: the value's own system comes after this one.
class GiveCreditWithDailyRewardReceivedSystem final : public ReceivedDailyRewardSystem {
  using ReceivedDailyRewardSystem::ReceivedDailyRewardSystem;
  void ExecuteBatch(Batch<CoreEntity>) override {
    // With 2 rewards collected before, the count is already 3 at this point, while the value still
    // belongs to 2, and that is the one the player was offered.
    const int coins = core.currentValueOfDailyReward().Value;
    // The coins and their analytics event share one entity. The credit feature destroys it on
    // applying the coins, so the event has to be sent before that.
    CoreEntity& payment = core.CreateEntity();
    payment.AddIncreaseCredit(coins);
    payment.AddDorrikAnalyticEvent("EarnedCoin", "DailyReward", coins);
  }
};

class CreateCurrentValueOfDailyRewardWithNumberOfCollectedDailyRewardsSystem final : public CoreReactiveSystem {
 public:
  explicit CreateCurrentValueOfDailyRewardWithNumberOfCollectedDailyRewardsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NumberOfCollectedDailyRewards)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The count alone picks the value from the table; the date plays no part in it.
    core.ReplaceCurrentValueOfDailyReward(
        daily::RewardValue(RewardTable(), core.numberOfCollectedDailyRewards().Value));
  }
};

class LoadDailyCreditVideoSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    // Read once and used for both calls, so that midnight cannot fall between reading the record
    // and judging which day it belongs to.
    const QnDateTime now = QnDateTime::Now();
    std::optional<daily::CreditVideoRecord> stored;
    if (Prefs::HasKey(PrefsKeys::GetDailyCreditVideoKey())) {
      const std::string text = Prefs::GetString(PrefsKeys::GetDailyCreditVideoKey());
      // A malformed record comes back empty and is then treated like one that was never stored.
      stored = daily::CreditVideoRecord::Parse(text, now);
      if (!stored) Log::Warning("Ignoring the stored credit videos \"{}\"", text);
    }
    // Setting the chances wakes the save below, so the record soon carries today's moment even if
    // no video is watched.
    core.ReplaceDailyCreditVideo(daily::ChancesToday(stored, now));
  }
};

class SaveDailyCreditVideoSystem final : public CoreReactiveSystem {
 public:
  explicit SaveDailyCreditVideoSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DailyCreditVideo)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The moment goes in beside the chances because the next start needs it to tell whether they
    // are still today's.
    const daily::CreditVideoRecord record{core.dailyCreditVideo().RemainingChances, QnDateTime::Now()};
    Prefs::SetString(PrefsKeys::GetDailyCreditVideoKey(), record.ToString());
  }
};

// Follows the chances only: a new reward value reaches the videos with the next change of chances.
class CreateCurrentValueOfDailyCreditVideoWithDailyCreditVideoSystem final : public CoreReactiveSystem {
 public:
  explicit CreateCurrentValueOfDailyCreditVideoWithDailyCreditVideoSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DailyCreditVideo)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The reward's value may not exist yet. It is then passed on as empty, and
    // daily::CreditVideoValue has to do with the chances and the table.
    std::optional<int> reward;
    if (core.hasCurrentValueOfDailyReward()) reward = core.currentValueOfDailyReward().Value;
    core.ReplaceCurrentValueOfDailyCreditVideo(
        daily::CreditVideoValue(reward, core.dailyCreditVideo().RemainingChances, RewardTable()));
  }
};

class RemoveDailyRewardWithReceivedDailyRewardSystem final : public ReceivedDailyRewardSystem {
  using ReceivedDailyRewardSystem::ReceivedDailyRewardSystem;
  // Lowers the flag without asking the backend. The wait for the next reward begins with the check
  // at the next entry to the main menu.
  void ExecuteBatch(Batch<CoreEntity>) override { core.isDailyReward(false); }
};

}  // namespace

// The order carries meaning. The count grows before the payment, and the value follows after it;
// with the value's system ahead of the payment, the player would get the next reward's coins. The
// value also comes before the credit video's system, which reads it, so at the start the videos
// are priced with the value just worked out.
DailyRewardFeature::DailyRewardFeature(Contexts& contexts) : Feature("DailyRewardFeature") {
  Add<InitilizeDailyRewardReceivedTime>(contexts);
  Add<CreateNewDailyRewardWithOnMainMenuSystem>(contexts);
  Add<CreateNewDailyRewardWithDecreasingTimerSystem>(contexts);
  Add<SaveDailyRewardWhenReceivedDailyReward>(contexts);
  Add<LoadNumberOfCollectedDailyRewardsSystem>(contexts);
  Add<IncreaseNumberOfCollectedDailyRewardsWithDailyRewardReceivedSystem>(contexts);
  Add<SaveNumberOfCollectedDailyRewardsSystem>(contexts);
  Add<GiveCreditWithDailyRewardReceivedSystem>(contexts);
  Add<CreateCurrentValueOfDailyRewardWithNumberOfCollectedDailyRewardsSystem>(contexts);
  Add<LoadDailyCreditVideoSystem>(contexts);
  Add<SaveDailyCreditVideoSystem>(contexts);
  Add<CreateCurrentValueOfDailyCreditVideoWithDailyCreditVideoSystem>(contexts);
  Add<RemoveDailyRewardWithReceivedDailyRewardSystem>(contexts);
}

}  // namespace dicehaven
