/*
 * Keeps the coin balance and applies every change to it through IncreaseCredit requests. A win or
 * a game start becomes a signed request in SettleWithTable; the achievement system copies amounts
 * of 0 or more, then ChangeCreditWithIncreaseCreditSystem applies the request and destroys it. The
 * new balance wakes the system that saves it to the prefs, from where LoadCreditAtStart takes it
 * at the next start. The systems share nothing but the core context, so they depend on the order
 * in which the constructor adds them.
 */
#include "meta/economy/credit_feature.h"

#include <algorithm>
#include <limits>

#include "app/analytics/analytics_service.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/board_data.h"
#include "match/match_systems.h"
#include "meta/economy/economy_texts.h"
#include "meta/shop/markets_service.h"

namespace dicehaven {
namespace {

constexpr char kCreditKey[] = "Credit";
constexpr int kPlusBonusPercent = 10;

// The division drops the fraction: 105 coins at 10 percent give 105 + 10 = 115, and 9 coins stay
// 9. The 64-bit type keeps the product from overflowing for any int amount and percent.
int64_t WithBonus(int64_t coins, int percent) { return coins + coins * percent / 100; }

// Holds a sum at the limit of int instead of letting it wrap: 3,000,000,000 becomes 2,147,483,647.
int Saturated(int64_t coins) {
  return static_cast<int>(std::clamp<int64_t>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The event is sent from here: the sender of other requests' events has had its turn in this frame.
void SettleWithTable(CoreContext& core, const char* occasion, int coins) {
  AnalyticsService::LogEvent("EarnedCoin", {{occasion, int64_t{coins}}});
  core.CreateEntity().AddIncreaseCredit(coins);
  core.CreateEntity().AddIncreaseWeeklyCoin(coins);
}

class IncreaseCreditWithWinnerSystem final : public FlagSystem {
 public:
  explicit IncreaseCreditWithWinnerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Winner) {}

 private:
  void Execute(GameEntity& winner) override {
    if (!winner.isSelf() || core.hasSpectatingGame()) return;
    const bool has_stake = game.hasBet() && game.betEntity()->hasBetPrice();
    // A bet overrides the table's prize and pays double its price, so a bet of 500 pays 1000. The
    // 2LL makes the product 64-bit before it can overflow.
    const int prize = has_stake ? Saturated(2LL * game.betEntity()->betPrice().value) : CurrentTable().Prize;
    Log::Info("CreditTaken_{}", prize);
    if (!core.isPlusAccount()) return SettleWithTable(core, "Win", prize);
    // This bonus is part of the request, so a loot box bonus in Earn is taken on top of it: a
    // prize of 1000 goes out as 1100, and with a further 10 percent adds 1210 to the balance.
    SettleWithTable(core, "Win_P", Saturated(WithBonus(prize, kPlusBonusPercent)));
    // A tenth of nothing is nothing: a table without a prize promises no more coins.
    if (prize > 0) ShowNotice(economy_texts::kPlusBonus, 4);
  }
};

class DecreaseCreditWithGameStartSystem final : public FlagSystem {
 public:
  explicit DecreaseCreditWithGameStartSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::StartGame) {}

 private:
  // Handles the batch as a whole, so the fee is charged once however many entities it holds. The
  // minus sign makes it a spending.
  void ExecuteBatch(Batch<GameEntity>) override { SettleWithTable(core, "Entry", -CurrentTable().EntryFee); }
};

class CreateIncreaseCreditAchWhenIncreaseCreditSystem final : public CoreReactiveSystem {
 public:
  explicit CreateIncreaseCreditAchWhenIncreaseCreditSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IncreaseCredit)) {}

 private:
  bool Filter(const CoreEntity& request) const override {
    return request.hasIncreaseCredit() && request.increaseCredit().value >= 0;
  }
  void Execute(CoreEntity& request) override {
    // Passes on the requested amount, before Earn adds a loot box bonus.
    core.CreateEntity().AddIncreaseCreditAch(request.increaseCredit().value);
  }
};

class ChangeCreditWithIncreaseCreditSystem final : public CoreReactiveSystem {
 public:
  explicit ChangeCreditWithIncreaseCreditSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IncreaseCredit)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasIncreaseCredit(); }
  void Execute(CoreEntity& request) override {
    // The balance is read anew for each request, so requests of one pass add up: from 100, a +50
    // and then a -30 give 150 and then 120. CreditBeforeChange is replaced first, so that whoever
    // reacts to the new balance can compare the two; after this example it holds 150.
    const int amount = request.increaseCredit().value, balance = core.credit().Value;
    core.ReplaceCreditBeforeChange(balance);
    core.ReplaceCredit(Saturated(balance + (amount > 0 ? Earn(amount) : Spend(amount))));
    // The request is used up here, or it could be applied again. Other components on the same
    // entity go with it, so a system that needs them has to run earlier.
    request.Destroy();
  }

  // Each answers the change of the balance.
  int64_t Earn(int amount) {
    const bool has_bonus = core.hasLootBoxNewRewardTenPercentMoreReward();
    const int64_t earned = WithBonus(amount, has_bonus ? core.lootBoxNewRewardTenPercentMoreReward().percent : 0);
    core.CreateEntity().AddCreditIncreasionAnimation({1, 1});
    AnalyticsService::LogEvent("IngameCoin", {{"Total_Earn", earned}});
    return earned;
  }
  static int64_t Spend(int64_t amount) {
    AudioService::instance->PlaySound(Clips::CreditLoss);
    AnalyticsService::LogEvent("IngameCoin", {{"Total_Spent", amount}});
    return amount;
  }
};

class SaveCreditInPerfsWhenCreditChange final : public CoreReactiveSystem {
 public:
  explicit SaveCreditInPerfsWhenCreditChange(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Credit)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { Prefs::SetInt(kCreditKey, core.credit().Value); }
};

class LoadCreditAtStart final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    // The starting credit applies when no balance has been saved yet.
    core.ReplaceCredit(Prefs::GetInt(kCreditKey, MarketsService::instance->StartingCredit));
  }
};

}  // namespace

// The systems that make requests come first, so that their coins are settled in the same pass. The
// achievement copy must precede the change, which destroys the request, and the save follows the
// change to store its result.
CreditFeature::CreditFeature(Contexts& contexts) : Feature("CreditFeature") {
  Add<IncreaseCreditWithWinnerSystem>(contexts);
  Add<DecreaseCreditWithGameStartSystem>(contexts);
  Add<CreateIncreaseCreditAchWhenIncreaseCreditSystem>(contexts);
  Add<ChangeCreditWithIncreaseCreditSystem>(contexts);
  Add<SaveCreditInPerfsWhenCreditChange>(contexts);
  Add<LoadCreditAtStart>(contexts);
}

}  // namespace dicehaven
