/*
 * Grants achievements, records them in a ledger kept in the player's user data, and pays their
 * rewards when claimed. A request becomes a GrantAchievment entity, and the systems that wake on
 * it save the grant on the device, queue the ledger entry and update the card. A click on a
 * waiting reward queues a claim, and payment follows only once the ledger has answered. Prefs know
 * what this device has granted, the ledger knows what is claimed, and a flag per index covers the
 * time until a grant is in the ledger. Each login with user data sets the cards by the ledger
 * again.
 */
#include "meta/progression/achievements/achievement_feature.h"
#include "meta/shop/shop_product_texts.h"

#include <algorithm>

#include "app/prefs_keys.h"
#include "backend/facade/user_data_system.h"
#include "base/date_time.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "meta/economy/currency_flights.h"
#include "meta/progression/achievements/achievement_claim_texts.h"
#include "meta/progression/achievements/achievement_ledger.h"
#include "meta/progression/achievements/achievement_triggers.h"
#include "meta/progression/achievements/achievement_views.h"
#include "meta/progression/achievements/ledger_writes.h"
#include "meta/quests/battle_pass_service.h"

namespace dicehaven {
namespace {

using Entry = AchievementLedger::Entry;

// The user data that listed the achievements won before the ledger existed.
constexpr char kWonBeforeTheLedgerKey[] = "collection_achs";

// Set as an achievement is granted and deleted once the ledger holds it: while it stands, the reward waits on this
// device whatever became of the ledger's write, and its claim adds the entry.
std::string FailedRecordKey(int index) { return PrefsKeys::GetFailedAchRewardKey(index); }
bool IsFlagged(int index) { return Prefs::HasKey(FailedRecordKey(index)); }

AchievementService& TheAchievements() { return *AchievementService::instance; }

// Null for an index that has no card, because CreateAchievementsSystem makes one entity for each
// card in the list.
CoreEntity* AchievementEntity(CoreContext& core, int index) {
  for (CoreEntity& achievement : core.GetGroup(CoreMatcher::Achievement)) {
    if (achievement.achievement().id == index) return &achievement;
  }
  return nullptr;
}

// Claimed entries end the card's wait, waiting ones start it; a card of several entries ends as the last says.
void ShowLedger(CoreContext& core, const AchievementLedger& ledger) {
  // The time of this reading, not of the claim: it serves as the mark that the reward is claimed.
  const QnDateTime now = QnDateTime::Now();
  for (const Entry& entry : ledger.entries()) {
    // Comes before the search for the entity, so the flag goes even when no card has this index.
    Prefs::DeleteKey(FailedRecordKey(entry.index));
    CoreEntity* achievement = AchievementEntity(core, entry.index);
    if (!achievement) continue;
    // A claimed date is enough here, as the system that wakes on it takes RewardAvailable off.
    entry.claimed ? achievement->ReplaceRewardClaimedDateTime(now) : achievement->isRewardAvailable(true);
  }
}

// The claims.

void ShowClaimed(CoreContext& core, int index) {
  Prefs::DeleteKey(FailedRecordKey(index));
  // The date on the entity also wakes the system that clears RewardAvailable and, after the last
  // waiting reward, the sign in the main menu.
  if (CoreEntity* achievement = AchievementEntity(core, index)) {
    achievement->ReplaceRewardClaimedDateTime(QnDateTime::Now());
  }
}

void PayCoins(CoreContext& core, int coins) {
  // One entity carries both the credit and its analytic event, so the two are always created
  // together.
  CoreEntity& payment = core.CreateEntity();
  payment.AddIncreaseCredit(coins);
  payment.AddDorrikAnalyticEvent("EarnedCoin", "Ach_Reward", coins);
  CreditCoinsParent& flights = *CreditCoinsParent::instance;
  flights.ShowAllCoins = true;
  flights.ShowCoins(flights.node());
}

void AddNormalBox(CoreContext& core) {
  const auto& boxes = core.numberOfOwnedLootBoxes();
  // The component is replaced as a whole, so the legendary count must be passed along: 2 normal
  // and 1 legendary become 3 and 1.
  core.ReplaceNumberOfOwnedLootBoxes(boxes.Value_Normal + 1, boxes.Value_Legendary);
}

// Pays what the card names through the purse and the collection, and shows it.
void Pay(CoreContext& core, const AchievementUi& ui) {
  const AchievementCard& card = ui.card();
  const BattlePassService& art = *BattlePassService::instance;
  Sprite picture;
  LocalizedText what;
  switch (card.RewardType) {
    // For coins, RewardIndex is the amount itself. They fly to the purse in a show of their own,
    // so the shared animation at the end is skipped.
    case AchRewardType::Credit: return PayCoins(core, card.RewardIndex);
    case AchRewardType::Avatar:
      // Avatars, checker sets and titles are only asked for here, each by a new entity with the
      // index to unlock.
      core.CreateEntity().AddAvatarUnlocker(card.RewardIndex);
      picture = ui.RewardSprite();
      break;
    case AchRewardType::CheckerSet:
      core.CreateEntity().AddUnlockCheckerSet(card.RewardIndex);
      picture = ui.RewardSprite();
      break;
    case AchRewardType::Title:
      core.CreateEntity().AddUnlockTitle(card.RewardIndex);
      picture = art.BpReward_Title;
      break;
    case AchRewardType::LootBox:
      AddNormalBox(core);
      picture = art.BpReward_NormalLootBox;
      // Only the box gets words beside its picture; for the other kinds the text stays empty.
      what = shop_product_texts::kBoxes.For(1);
      break;
  }
  BattlePassService::instance->ShowRewardClaimedAnimation(picture, false, {}, false, {}, false, what);
}

// The ledger says claimed: the reward is the player's, paid once here, and the card says so.
void Claimed(CoreContext& core, int index, bool paid_here) {
  // Done before the question of payment: a reward claimed on another device must stop waiting on
  // this one too.
  ShowClaimed(core, index);
  if (!paid_here) return ShowPopUp(achievement_claim_texts::kAlreadyClaimed);
  const AchievementUi* ui = TheAchievements().Find(index);
  if (!ui) return Log::Warning("The reward of achievement {} is claimed, but no card says what it pays", index);
  Pay(core, *ui);
}

// Touches neither the entity nor the flag, so the reward goes on waiting and can be claimed again.
void ClaimFailed(LedgerWrites::Failure failure) {
  using Failure = LedgerWrites::Failure;
  if (failure == Failure::LoggedOut) return ShowPopUp(achievement_claim_texts::kNotConnected, 4, Rgba::Yellow());
  ShowPopUp(achievement_claim_texts::kNotClaimed, 4, Rgba::Red());
}

// A waiting entry becomes claimed; one that is claimed already pays nothing; without an entry, as when the grant's own
// write never came through, the claim adds one.
void Claim(int index) {
  LedgerWrites::Queue({
      .what = "claim",
      .loading = true,
      .change =
          [index](AchievementLedger& ledger) {
            if (ledger.MarkClaimed(index)) {
              Log::Info("BRS called from: 3");
              return true;
            }
            // False says that the ledger is unchanged. It reaches Claimed() as written being
            // false, and so nothing is paid a second time.
            if (ledger.HasClaimed(index)) return false;
            // Goes in as claimed at once, so that no later reading of the ledger offers the reward
            // again.
            ledger.Append({index, true});
            return true;
          },
      .done = [index](const AchievementLedger&, bool written) { Claimed(Core(), index, written); },
      .failed = ClaimFailed,
  });
}

void RecordGrant(int index) {
  // Set before the write is queued, so that a stop between the two still leaves a trace of the
  // reward. A failed write has no handler of its own: the flag simply stays.
  Prefs::SetString(FailedRecordKey(index), "1");
  LedgerWrites::Queue({
      .what = "grant",
      .change =
          [index](AchievementLedger& ledger) {
            // Does not look for an entry already there, so an index granted twice has two.
            ledger.Append({index, false});
            return true;
          },
      .done = [index](const AchievementLedger&, bool) { Prefs::DeleteKey(FailedRecordKey(index)); },
  });
}

// Those won before the ledger existed are paid, but those this device still waits for.
void MigrateWonBeforeTheLedger(const std::string& listed) {
  // A list of "3-7-12" gives three texts. They are compared with the index as text, so the list
  // must write numbers without leading zeros.
  const auto won = SplitSkippingEmpty(listed, "-");
  LedgerWrites::Queue({
      .what = "first ledger",
      .change =
          [won](AchievementLedger& ledger) {
            const size_t before = ledger.entries().size();
            // Goes by the cards and not by the list, so a listed index without a card gets no
            // entry.
            for (const AchievementUi* ui : TheAchievements().AchievementUiList) {
              const int index = ui->card().index;
              // An index the ledger already holds is passed over, so running this on a filled
              // ledger adds nothing.
              if (ledger.Holds(index) || std::ranges::find(won, std::to_string(index)) == won.end()) continue;
              // With 3 and 7 won and a flag on 7, the entries are 3 as claimed and 7 as waiting.
              ledger.Append({index, !IsFlagged(index)});
            }
            // Entries are only ever added above, so a larger count is proof of a change.
            return ledger.entries().size() > before;
          },
      .done = [](const AchievementLedger& ledger, bool) { ShowLedger(Core(), ledger); },
  });
}

bool MayGrant(const CoreContext& core) {
  using SubGameMode = TableValues::SubGameMode;
  // Without a board there is no mode to judge by, so nothing is granted outside a game.
  if (!core.hasCurrentBoard()) return false;
  const SubGameMode mode = core.currentBoard().value.MySubGameMode;
  return mode != SubGameMode::Spectate && mode != SubGameMode::Custom;
}

// The systems, in the order they run.

class CreateAchievementsSystem final : public InitializeSystem {
  using InitializeSystem::InitializeSystem;

  void Initialize() override {
    for (AchievementUi* ui : TheAchievements().AchievementUiList) {
      CoreEntity& achievement = core.CreateEntity();
      // The card listens before anything is set on the entity, so that later changes reach it.
      achievement.Listen(*ui);
      achievement.AddAchievement(ui->card().index);
    }
  }
};

// After every login: the ledger says which rewards wait and which are claimed. An account from before the ledger gets
// its first one.
class AddRewardClaimedTagToOldAchievementsSystem final : public UserDataSystem {
  using UserDataSystem::UserDataSystem;

  void OnUserData(const UserData& data) override {
    // The ledger wins over the older list, which is read only while the account has no ledger.
    if (data.contains(AchievementLedger::kKey)) {
      return ShowLedger(core, AchievementLedger::Parse(ValueOf(data, AchievementLedger::kKey)));
    }
    if (data.contains(kWonBeforeTheLedgerKey)) MigrateWonBeforeTheLedger(ValueOf(data, kWonBeforeTheLedgerKey));
  }
};

// Once a device, and never while watching or at a custom table. Requests of one frame for one index grant it once.
class GrantAchievementWithAchievementRequestSystem final : public CoreReactiveSystem {
 public:
  explicit GrantAchievementWithAchievementRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RequestAchievment)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.hasRequestAchievment(); }
  void ExecuteBatch(Batch<CoreEntity> requests) override {
    std::vector<int> granted;
    for (CoreEntity& request : requests) {
      const int index = request.requestAchievment().index;
      // The index is copied out first, as the request is gone after this. Refused requests are
      // destroyed too, so none of them is tried again once a board allows it.
      request.Destroy();
      if (!MayGrant(core) || Prefs::HasKey(PrefsKeys::GetGrantedAchKey(index))) continue;
      // The key checked above is written only later, by SaveGrantedAchSystem. Two requests for
      // index 5 in one batch would both find it missing, and this list stops the second.
      if (std::ranges::find(granted, index) != granted.end()) continue;
      granted.push_back(index);
      Grant(index);
    }
  }

  void Grant(int index) {
    core.CreateEntity().AddGrantAchievment(index);
    TheAchievements().SortOutGrantedAchievementsGrid();
    // The reward shows as waiting at once, without waiting for the ledger's write.
    if (CoreEntity* achievement = AchievementEntity(core, index)) achievement->isRewardAvailable(true);
  }
};

class LoadGrantedAchievementsSystem final : public InitializeSystem {
  using InitializeSystem::InitializeSystem;

  void Initialize() override {
    for (AchievementUi* ui : TheAchievements().AchievementUiList) {
      const std::string key = PrefsKeys::GetGrantedAchKey(ui->card().index);
      // Tells the card directly, with the stored date, instead of creating a grant entity. That
      // would overwrite the date and record the reward in the ledger again.
      if (Prefs::HasKey(key)) ui->OnGranted(Prefs::GetString(key));
    }
    TheAchievements().SortOutGrantedAchievementsGrid();
  }
};

// Wakes on the frame's grants, those restored without a reward too.
class GrantSystem : public CoreReactiveSystem {
 public:
  // Shared by the systems that save, record and show a grant, so each sees the same entities and
  // none depends on another having consumed them.
  explicit GrantSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::GrantAchievment)) {}

 private:
  bool Filter(const CoreEntity& grant) const final { return grant.hasGrantAchievment(); }
};

// Restored ones too: the device holds every achievement it knows to be won.
class SaveGrantedAchSystem final : public GrantSystem {
  using GrantSystem::GrantSystem;

  void ExecuteBatch(Batch<CoreEntity> grants) override {
    Log::Info("GrantAchievment");
    const std::string now = QnDateTime::Now().ToNewString();
    for (const CoreEntity& grant : grants) {
      // This key is what makes later requests for the same index fall away. A grant that comes
      // again overwrites the date.
      Prefs::SetString(PrefsKeys::GetGrantedAchKey(grant.grantAchievment().index), now);
    }
  }
};

class AddRewardAvailableToGrantedAchievementSystem final : public GrantSystem {
  using GrantSystem::GrantSystem;

  void Execute(CoreEntity& grant) override {
    // A grant without a reward gets neither a flag nor a ledger entry, so there is nothing to
    // claim.
    if (!grant.isNoReward()) RecordGrant(grant.grantAchievment().index);
  }
};

class RemoveRewardAvailableFromAchievementWithGrantedSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveRewardAvailableFromAchievementWithGrantedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RewardClaimedDateTime)) {}

 private:
  bool Filter(const CoreEntity& achievement) const override {
    return achievement.hasRewardClaimedDateTime() && achievement.hasAchievement();
  }
  void ExecuteBatch(Batch<CoreEntity> claimed) override {
    for (CoreEntity& achievement : claimed) achievement.isRewardAvailable(false);
    // Counted after the whole batch is cleared. With two rewards waiting and one claimed, the
    // count is 1 and the sign stays.
    if (core.GetGroup(CoreMatcher::AllOf(CoreMatcher::Achievement, CoreMatcher::RewardAvailable)).Count() == 0) {
      TheAchievements().ShowMainMenuSign(false);
    }
  }
};

// The loading panel covers the achievements until the ledger has answered.
class GiveAchievementRewardWithOnClaimRewardClickedSystem final : public CoreReactiveSystem {
 public:
  explicit GiveAchievementRewardWithOnClaimRewardClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnClaimRewardClicked)) {}

 private:
  bool Filter(const CoreEntity& achievement) const override {
    return achievement.isOnClaimRewardClicked() && achievement.hasAchievement();
  }
  // Hands on the index and not the entity, because the answer comes later and looks the entity up
  // again. Until then the reward still counts as waiting.
  void Execute(CoreEntity& achievement) override { Claim(achievement.achievement().id); }
};

class ChangeAchUiWithGrantedSystem final : public GrantSystem {
  using GrantSystem::GrantSystem;

  void ExecuteBatch(Batch<CoreEntity> grants) override {
    const std::string now = QnDateTime::Now().ToNewString();
    for (const CoreEntity& grant : grants) {
      // A grant whose index has no card is skipped here, though it is still saved and recorded.
      if (AchievementUi* ui = TheAchievements().Find(grant.grantAchievment().index)) ui->OnGranted(now);
    }
    // Sorted once, after every card of the batch has its date.
    TheAchievements().SortOutGrantedAchievementsGrid();
  }
};

}  // namespace

// Goes around the checks on table and earlier grants by creating the grant itself. The deleted key
// is written anew when the grant is saved.
void TestGrantAchievement(CoreContext& core, int index) {
  Prefs::DeleteKey(PrefsKeys::GetGrantedAchKey(index));
  core.CreateEntity().AddGrantAchievment(index);
}

AchievementFeature::AchievementFeature(Contexts& contexts) : Feature("AchievementFeature") {
  Add<CreateAchievementsSystem>(contexts);
  Add<AddRewardClaimedTagToOldAchievementsSystem>(contexts);
  // Stands ahead of the three systems that wake on GrantAchievment, so that a grant made here can
  // be saved, recorded and shown in the same run.
  Add<GrantAchievementWithAchievementRequestSystem>(contexts);
  Add<LoadGrantedAchievementsSystem>(contexts);
  Add<SaveGrantedAchSystem>(contexts);
  Add<AddRewardAvailableToGrantedAchievementSystem>(contexts);
  Add<RemoveRewardAvailableFromAchievementWithGrantedSystem>(contexts);
  Add<GiveAchievementRewardWithOnClaimRewardClickedSystem>(contexts);
  Add<ChangeAchUiWithGrantedSystem>(contexts);
  AddAchievementTriggers(*this, contexts);
}

}  // namespace dicehaven
