/*
 * Carries a loot box from the press to its paid and tapped cards, and keeps the owned counts and
 * prices in step with the device and the backend. The systems do not call one another: one adds or
 * replaces a component, and the systems that listen for it take the next step. A press is stored
 * as `Asked`, becomes `Accepted` once the backend holds the lowered count, and then its five cards
 * are made, drawn, made golden, paid and remembered. The stored opening and the `BoxAsk` of the
 * run decide whether a new press is let in and what a later run has to finish. The order in which
 * the constructor adds the systems matters, above all golden before payout and remembering last.
 */
#include "meta/economy/lootbox/lootbox_feature.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "app/prefs_keys.h"
#include "app/title_data_system.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/log.h"
#include "base/per_run.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "meta/collection/collection_service.h"
#include "meta/economy/lootbox/loot_box_service.h"
#include "meta/economy/lootbox/lootbox_texts.h"
#include "meta/economy/lootbox/stored_opening.h"
#include "meta/economy/lootbox/sub_loot_cards.h"
#include "meta/economy/unsent_changes.h"
#include "meta/shop/markets_service.h"
#include "social/identity/names.h"

namespace dicehaven {
namespace {

constexpr char kTicketPriceKey[] = "LootboxTicketPrice";
// Holds one opening at a time: `Asked` while the answer is awaited, `Accepted` from then on, and
// no key once the box is reset or refused.
constexpr char kOpeningKey[] = "LootboxOpening";
// Names the mark of both counts, which always go up together.
constexpr char kBoxesStatistic[] = "Lootbox";

const char* BoxStatisticOf(LootboxQualityType grade) {
  return grade == LootboxQualityType::Legendary ? "Lootbox_Legendary" : kBoxesStatistic;
}

int CountOf(CoreContext& core, LootboxQualityType grade) {
  const auto& boxes = core.numberOfOwnedLootBoxes();
  return grade == LootboxQualityType::Legendary ? boxes.Value_Legendary : boxes.Value_Normal;
}

void ReplaceCount(CoreContext& core, LootboxQualityType grade, int count) {
  // Copied before the replacement, because both counts live in one component and the other one has
  // to be passed on unchanged. Replacing it, instead of writing into it, is what wakes the systems
  // that save and send the counts.
  const auto [normal, legendary] = core.numberOfOwnedLootBoxes();
  if (grade == LootboxQualityType::Legendary) return core.ReplaceNumberOfOwnedLootBoxes(normal, count);
  core.ReplaceNumberOfOwnedLootBoxes(count, legendary);
}

void SendTheCounts(CoreContext& core) {
  // The counts themselves are sent, not the differences, so sending them again after an
  // unconfirmed attempt does not add a box twice.
  const auto [normal, legendary] = core.numberOfOwnedLootBoxes();
  UnsentChange(kBoxesStatistic).SendStatistics({{"Lootbox", normal}, {"Lootbox_Legendary", legendary}});
}

// Null for a reward that is no item, and for an item that the catalogue does not have.
CollectionItemView* ItemOf(const CoreEntity& sub_loot) {
  const auto [type, index] = sub_loot.lootType();
  if (!IsItemReward(type)) return nullptr;
  CollectionItemView* item = DorrikCollectionService::instance->Find(ItemKindOf(type), index);
  // Callers use `LinkedEntity` without a test of their own, so an item that has none counts as no
  // item here.
  return item && item->LinkedEntity ? item : nullptr;
}

int TicketsInstead() {
  // The upper end of `Range` is left out, hence the + 1: 3 to 5 tickets.
  return LootBoxService::instance->BoxRandom.Range(kFewestFallbackTickets, kMostFallbackTickets + 1);
}

// The opening in the stored settings.

std::optional<StoredOpening> StoredBox() {
  if (!Prefs::HasKey(kOpeningKey)) return std::nullopt;
  const std::string text = Prefs::GetString(kOpeningKey);
  const auto opening = StoredOpening::Read(text);
  if (!opening) {
    Log::Warning("Forgetting the stored opening \"{}\", which is not one", text);
    // An unreadable text is removed at once. `IsABoxAskedOrOpen` and the systems that settle or
    // reopen a box then see no opening, and the warning comes once.
    Prefs::DeleteKey(kOpeningKey);
  }
  return opening;
}

void StoreBox(const StoredOpening& opening) { Prefs::SetString(kOpeningKey, opening.Write()); }

void ForgetBox() { Prefs::DeleteKey(kOpeningKey); }

// Whether this run waits for the backend's answer to a press.
struct BoxAsk {
  // Stays up while a failed request is read back as well, until `GiveTheBox` or `RefuseTheBox`
  // lowers it. It also tells an `Asked` opening of this run, whose answer is still to come, from
  // one that an earlier run left behind.
  bool in_flight = false;
};

bool IsABoxAskedOrOpen(CoreContext& core) {
  // No single sign covers the whole time. Between the backend's yes and the end of the animation
  // there is no request in flight and no `Loot` entity yet, and only the stored opening shows that
  // a box is under way. It also holds back presses until an unanswered one of the last run is
  // settled.
  return PerRun<BoxAsk>().in_flight || StoredBox() || core.GetGroup(CoreMatcher::Loot).Count() > 0;
}

// The steps of an opening. The backend's answers come in later frames.

void ReopenTheBox(CoreContext& core, LootboxQualityType grade) {
  // Serves fresh boxes too, after their animation. Whether the cards are drawn or restored is
  // decided later, by what the stored opening holds for them.
  CoreEntity& box = core.CreateEntity();
  box.isLoot(true);
  box.AddLootTypeQuality(grade);
}

// The backend holds the lowered count.
void TakeTheBox(LootboxQualityType grade, int count_after) {
  CoreContext& core = Core();
  // Takes one off the present count instead of writing `count_after`, so a box won while the
  // answer was awaited is kept: 3 boxes asked down to 2, one won meanwhile, makes 4 and then 3.
  // The floor of 0 covers a count that has dropped in the meantime.
  ReplaceCount(core, grade, std::max(CountOf(core, grade) - 1, 0));
  // Replaces the `Asked` record. From here on a restart reopens the box instead of asking the
  // backend whether it was taken, and the cards may be remembered.
  StoreBox({.stage = StoredOpening::Stage::Accepted, .grade = grade, .count_after = count_after});
}

void GiveTheBox(LootboxQualityType grade, int count_after) {
  PerRun<BoxAsk>().in_flight = false;
  TakeTheBox(grade, count_after);
  // No `Loot` entity is made yet; that waits for `LootAnimationDone`.
  Core().CreateEntity().AddGiveLoot(grade);
  Core().isGlobalLoading(false);
}

// The box stays shut until a later sync with the backend succeeds.
void FailTheSync() {
  Core().isLootBoxSyncFailed(true);
  ShowPopUp(lootbox_texts::kSyncFailed, 3);
}

void RefuseTheBox(LootboxQualityType grade) {
  PerRun<BoxAsk>().in_flight = false;
  if (grade == LootboxQualityType::Normal) Log::Warning("GiveLoot : UpdatePlayerStatisticsError");
  // The local count was not lowered, so there is nothing to give back, but the `Asked` record has
  // to go or it would block every later press. The mark set by `AskForTheBox` is left alone: the
  // next read of the statistics can then send the unlowered count again, should the backend have
  // taken the box after all.
  ForgetBox();
  Core().isGlobalLoading(false);
  FailTheSync();
}

// An error may still have reached the backend: a count that is lower there than it was means that it did.
void ReadBackTheBox(LootboxQualityType grade, int count_after) {
  BackendService::GetPlayerStatistics(
      {},
      [grade, count_after](const GetPlayerStatisticsResult& result) {
        // For a player with 3 boxes, `count_after` is 2: a 2 means that the update arrived and
        // only its answer was lost. Any other number refuses the box.
        if (ValueOf(result.Statistics, BoxStatisticOf(grade)) == count_after) return GiveTheBox(grade, count_after);
        RefuseTheBox(grade);
      },
      [grade](const PlayFabError&) { RefuseTheBox(grade); });
}

// While the answer is awaited, reads of the backend leave the counts as they are.
void AskForTheBox(CoreContext& core, LootboxQualityType grade) {
  // The caller has checked that a box of this grade is left; with none, this would ask for a count
  // of -1. The local count stays as it is until the backend agrees.
  const int count_after = CountOf(core, grade) - 1;
  // Stored before the request goes out. If the run ends before the answer, the next one finds the
  // record and can compare `count_after` with the backend's count.
  StoreBox({.stage = StoredOpening::Stage::Asked, .grade = grade, .count_after = count_after});
  UnsentChange(kBoxesStatistic).Mark();
  PerRun<BoxAsk>().in_flight = true;
  BackendService::UpdatePlayerStatistics(
      {{{BoxStatisticOf(grade), count_after}}},
      [grade, count_after](const UpdatePlayerStatisticsResult&) { GiveTheBox(grade, count_after); },
      [grade, count_after](const PlayFabError& error) {
        Log::Warning("The backend did not take the opening of a box ({}); reading it back", error.ErrorMessage);
        ReadBackTheBox(grade, count_after);
      });
}

// 1
class LoadLootboxTicketPriceSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    // Gives the shop a price before any title data arrives: the last one saved, or the default
    // prices on a device that has none.
    const auto [normal, legendary] = ParseBoxTicketPrices(Prefs::GetString(kTicketPriceKey, "50-100"));
    core.ReplaceLootboxTicketPrice(normal, legendary);
  }
};

// 2
class CreateLootboxTicketPriceSystem final : public TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;

  void OnTitleData(const TitleData& data) override {
    // Without the key, the prices loaded at the start stay in force.
    if (!data.contains("LootboxPrice_Ticket")) return;
    const std::string text = ValueOf(data, "LootboxPrice_Ticket");
    const BoxTicketPrices prices = ParseBoxTicketPrices(text);
    // Writing the prices back shows whether anything was filled in or dropped: "70" is read as
    // 70-100, which differs from the text and is logged.
    if (WriteBoxTicketPrices(prices) != text)
      Log::Warning("The box prices \"{}\" are read as {}", text, WriteBoxTicketPrices(prices));
    core.ReplaceLootboxTicketPrice(prices.Normal, prices.Legendary);
  }
};

// 3
class SaveLootboxTicketPriceSystem final : public CoreReactiveSystem {
 public:
  explicit SaveLootboxTicketPriceSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::LootboxTicketPrice)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    const auto [normal, legendary] = core.lootboxTicketPrice();
    // Written in the form that `LoadLootboxTicketPriceSystem` reads at the next start.
    Prefs::SetString(kTicketPriceKey, WriteBoxTicketPrices({normal, legendary}));
  }
};

// 5. The shop's coin card takes its price from `LootboxCreditPrice`.
class CreateLootboxCrediPriceSystem final : public CoreReactiveSystem {
 public:
  explicit CreateLootboxCrediPriceSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& playfab) const override { return playfab.isPlayfabAuthenticate(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The price follows the wealth of the player's neighbours on the board, up to ten rows. No
    // error handler is passed, so when the read fails `LootboxCreditPrice` is left as it was.
    BackendService::GetLeaderboardAroundPlayer({.StatisticName = "Credit",
                                                .MaxResultsCount = 10,
                                                .ProfileConstraints = {.ShowDisplayName = true, .ShowAvatarUrl = true}},
                                               [](const GetLeaderboardAroundPlayerResult& result) {
                                                 // The same rows carry the display names and avatars
                                                 // asked for above, so they serve the names as well
                                                 // as the price.
                                                 NameService::SetPlayfabNames(result);
                                                 std::vector<int64_t> coins;
                                                 for (const PlayerLeaderboardEntry& entry : result.Leaderboard)
                                                   coins.push_back(entry.StatValue);
                                                 const int price = BoxCoinPrice(coins);
                                                 Log::Info("price, sum: {}",
                                                           std::accumulate(coins.begin(), coins.end(), int64_t{0}));
                                                 Log::Info("price, result.Leaderboard.Count: {}", coins.size());
                                                 Log::Info("new LOOTBOX PRICE: {}", price);
                                                 Core().ReplaceLootboxCreditPrice(price);
                                               });
  }
};

// 6
class CreateLootboxChancesWithPlayfabTitleDataSystem final : public TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;

  void OnTitleData(const TitleData& data) override {
    const std::string text = ValueOf(data, "LootboxChances");
    // An empty text is not passed on, so the chances in force stay. Any other text goes to
    // `LootBoxService`, which listens for this component.
    if (!text.empty()) core.ReplacePlayfabLootboxChances(text);
  }
};

// 7. One box at a time: a press while another box is asked for or open is dropped, and so is a second press of the
// same frame.
class GiveLootWithLootClickedSystem final : public CoreReactiveSystem {
 public:
  explicit GiveLootWithLootClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnLootBoxClicked)) {}

 private:
  bool Filter(const CoreEntity& request) const override {
    const auto& boxes = core.numberOfOwnedLootBoxes();
    // Lets a press through when a box of either grade is left; the grade that was pressed is
    // checked in `ExecuteBatch`.
    return request.hasOnLootBoxClicked() && (boxes.Value_Normal > 0 || boxes.Value_Legendary > 0);
  }
  void ExecuteBatch(Batch<CoreEntity> requests) override {
    // Only the first press of the batch is read.
    const LootboxQualityType grade = requests.front().get().onLootBoxClicked().Type;
    if (IsABoxAskedOrOpen(core)) return Log::Warning("A box is already being opened; the press is dropped");
    if (CountOf(core, grade) < 1) return Log::Warning("No box of the grade that was pressed is left");
    if (!IsBackendLoggedIn(core)) {
      Log::Warning("GiveLoot :   !contexts.core.backendEntity.isPlayfabAuthenticate");
      return FailTheSync();
    }
    // Lowered again by `GiveTheBox` or `RefuseTheBox`; every answer to the request, the read-back
    // included, ends in one of the two.
    core.isGlobalLoading(true);
    AskForTheBox(core, grade);
  }
};

// After a failed sync, each login and each opening of the panel reads the backend's statistics again; the first read
// that succeeds ends the failure, and the box can be pressed again.
class SyncTheBoxesAgainSystem final : public CoreReactiveSystem {
 public:
  explicit SyncTheBoxesAgainSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::WhatIsPlayerDoing), Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& entity) const override {
    return (entity.hasWhatIsPlayerDoing() && entity.whatIsPlayerDoing().BrowsingPage == GamePagesToBrows::LootBox) ||
           entity.hasBackendAuthenticate();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // `reading_` is raised last, after the tests that can leave early. Were it raised first, a
    // batch that starts no read would leave it up, and the failure could not end.
    if (!core.isLootBoxSyncFailed() || !IsBackendLoggedIn(core) || std::exchange(reading_, true)) return;
    // The numbers in the answer are not used here; that the backend answered at all is enough.
    // Both handlers hold `this`, so the system has to outlive the request.
    BackendService::GetPlayerStatistics(
        {},
        [this](const GetPlayerStatisticsResult&) {
          reading_ = false;
          Core().isLootBoxSyncFailed(false);
        },
        [this](const PlayFabError& error) {
          reading_ = false;
          Log::Warning("The boxes wait for the backend, which did not answer again: {}", error.ErrorMessage);
        });
  }

  bool reading_ = false;
};

// A box that the backend took before the last run ended comes back at the start, once the collection has loaded the
// pieces of its items, so that its cards show them.
class ReopenTheBoxAtStartSystem final : public CoreReactiveSystem {
 public:
  explicit ReopenTheBoxAtStartSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CollectionItemProgress)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Spent by the first batch, whether or not a box is stored. Paying an item also changes
    // `CollectionItemProgress`, and without this a box that is open and `Accepted` would be opened
    // a second time by its own reward.
    if (std::exchange(done_, true)) return;
    const auto opening = StoredBox();
    // An `Asked` opening is left to `SettleTheBoxesWithStatisticsSystem`, which needs the
    // backend's count to decide.
    if (opening && opening->stage == StoredOpening::Stage::Accepted) ReopenTheBox(core, opening->grade);
  }

  bool done_ = false;
};

// 8
class CreateSubLootAndAddListenersWithLootSystem final : public CoreReactiveSystem {
 public:
  explicit CreateSubLootAndAddListenersWithLootSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Loot)) {}

 private:
  bool Filter(const CoreEntity& box) const override { return box.isLoot() && box.hasLootTypeQuality(); }
  void Execute(CoreEntity& box) override {
    const LootboxQualityType grade = box.lootTypeQuality().QualityType;
    CoreGroup sub_loots = core.GetGroup(CoreMatcher::SubLoot);
    if (sub_loots.Count() > 0) {
      for (CoreEntity& sub_loot : sub_loots) {
        // Setting the same id again counts as an addition of `SubLoot`, and that makes
        // `AddLootTypeToSubLootSystem` draw the existing cards anew.
        sub_loot.ReplaceSubLoot(sub_loot.subLoot().id);
        sub_loot.ReplaceLootTypeQuality(grade);
      }
    } else {
      const auto opening = StoredBox();
      for (int id = 0; id < kCardsInABox; ++id) MakeSubLoot(id, grade, opening ? opening->CardOf(id) : nullptr);
    }
    // `IsLegendaryBoxDrawn` reads this once the cards are drawn.
    core.ReplaceCurrentOpenedLootboxQuality(grade);
  }

  void MakeSubLoot(int id, LootboxQualityType grade, const StoredOpening::Card* reopened) {
    CoreEntity& sub_loot = core.CreateEntity();
    sub_loot.AddSubLoot(id);
    if (const ecs::Listener* card = SubLootCards::Find(id)) sub_loot.Listen(*card);
    sub_loot.AddLootTypeQuality(grade);
    // With nothing stored for it, a card leaves here without a reward and is drawn like any new
    // one. That is so for a fresh box, and for the remaining cards of a box whose run ended in the
    // middle of the draw.
    if (!reopened) return;
    // Keeps the card out of the draw and of the systems derived from `LootTypeSystem`. Its reward
    // was handled in an earlier run, and adding `LootType` below would otherwise pay it again.
    sub_loot.isReopenedSubLoot(true);
    sub_loot.AddLootType(reopened->type, reopened->index);
    sub_loot.isGolden(reopened->golden);
    // The component is left off when no coins were paid, as its presence alone marks a repeat.
    if (reopened->duplicate_coins > 0) sub_loot.AddDuplicateLootCreditReward(reopened->duplicate_coins);
    sub_loot.isSubLootOpened(reopened->opened);
  }
};

// 10
class CreateLootWithLootAnimationDoneSystem final : public CoreReactiveSystem {
 public:
  explicit CreateLootWithLootAnimationDoneSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::LootAnimationDone)) {}

 private:
  bool Filter(const CoreEntity& done) const override { return done.isLootAnimationDone(); }
  void Execute(CoreEntity& done) override {
    // A box whose animation names no grade is opened as a normal one.
    ReopenTheBox(core, done.hasLootTypeQuality() ? done.lootTypeQuality().QualityType : LootboxQualityType::Normal);
  }
};

// 11
class AddLootTypeToSubLootSystem final : public CoreReactiveSystem {
 public:
  explicit AddLootTypeToSubLootSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::SubLoot)) {}

 private:
  bool Filter(const CoreEntity& sub_loot) const override {
    return sub_loot.hasSubLoot() && !sub_loot.isReopenedSubLoot();
  }
  void ExecuteBatch(Batch<CoreEntity> sub_loots) override {
    // `LootBoxService` lowers this when the last card of the list is drawn.
    core.isGlobalLoading(true);
    std::vector<CoreEntity*> list;
    // The service draws in the order of this list, and a legendary box counts as finished when
    // card 4 has its reward, so the cards have to come in the order of their ids.
    for (CoreEntity& sub_loot : sub_loots) list.push_back(&sub_loot);
    LootBoxService::instance->CreateSubLootsAsync(list);
  }
};

// What the systems of a card's reward hear: a card of this box whose reward was drawn or changed in this run.
class LootTypeSystem : public CoreReactiveSystem {
 public:
  explicit LootTypeSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::LootType)) {}

 protected:
  bool Filter(const CoreEntity& sub_loot) const override {
    return sub_loot.hasLootType() && sub_loot.hasSubLoot() && !sub_loot.isReopenedSubLoot();
  }

  // Whether all the cards of a legendary box are drawn, once card 4 is.
  bool IsLegendaryBoxDrawn(const CoreEntity& sub_loot) const {
    // Card 4 is drawn last, and the count makes sure that the other four hold a reward too.
    return sub_loot.subLoot().id == 4 && core.GetGroup(CoreMatcher::LootType).Count() == kCardsInABox &&
           core.hasCurrentOpenedLootboxQuality() &&
           core.currentOpenedLootboxQuality().Type == LootboxQualityType::Legendary;
  }
};

// 12
class MakeSureThereIsOneGoldenItemInLegendaryBoxSystem final : public LootTypeSystem {
  using LootTypeSystem::LootTypeSystem;

  void Execute(CoreEntity& sub_loot) override {
    if (!IsLegendaryBoxDrawn(sub_loot)) return;
    // The target is one of the item cards: 1, 2 or 4.
    const int target = GoldenGuaranteeCard(LootBoxService::instance->BoxRandom.Range(1, 101));
    for (CoreEntity& card : core.GetGroup(CoreMatcher::LootType)) {
      if (card.subLoot().id != target) continue;
      const auto [type, index] = card.lootType();
      Log::Info("(***)golden loot type: {} old amount is: {}", static_cast<int>(type), index);
      card.isGolden(true);
      // An item card holds tickets when its draw found nothing. `Range(1, 7)` adds 1 to 6, so 4
      // tickets become 5 to 10. The card is golden by now, which keeps `AddGoldenToSubLootsSystem`
      // from rolling it again after this change.
      if (type == LootType::Ticket) card.ReplaceLootType(type, index + LootBoxService::instance->BoxRandom.Range(1, 7));
    }
  }
};

// 13. The first item of a legendary box is raised to its unlock, a moment later.
class MakeSureThereIsOneUnlockedItemInLegendaryBoxSystem final : public LootTypeSystem {
  using LootTypeSystem::LootTypeSystem;

  void Execute(CoreEntity& sub_loot) override {
    if (!IsLegendaryBoxDrawn(sub_loot)) return;
    for (CoreEntity& card : core.GetGroup(CoreMatcher::LootType)) {
      CollectionItemView* item = ItemOf(card);
      if (!item) continue;
      // The payout runs later in the frame and adds a piece to what it finds, so the cap is
      // written after it: with a cap of 10, 3 pieces become 4 and then 10. The box may be reset
      // during the wait, hence the references, which are tested before use.
      LootBoxService::instance->After(0.1f, [item = CoreEntityRef(*item->LinkedEntity), card = CoreEntityRef(card)] {
        if (!item || !item->hasItemProgressCap()) return;
        const int cap = item->itemProgressCap().amount;
        // An item that has reached its cap is left untouched, so its listeners are not woken for
        // nothing.
        if (item->hasCollectionItemProgress() && item->collectionItemProgress().amount >= cap) return;
        item->ReplaceCollectionItemProgress(cap);
        if (card) card->isRefreshView(true);
      });
      // One item is enough; the other cards keep what they drew.
      return;
    }
  }
};

// 14. A golden ticket, experience or box card changes its reward, and so is rolled again in the next frame. A card
// that is golden already is not: its new reward would set off another roll, and each roll would pay its boxes again.
class AddGoldenToSubLootsSystem final : public LootTypeSystem {
  using LootTypeSystem::LootTypeSystem;

  bool Filter(const CoreEntity& sub_loot) const override {
    return LootTypeSystem::Filter(sub_loot) && !sub_loot.isGolden();
  }
  void Execute(CoreEntity& sub_loot) override {
    const int roll = LootBoxService::instance->BoxRandom.Range(0, kLastDrawNumber + 1);
    // With a golden chance of 5 the threshold is 950, and the roll has to be 951 or more.
    if (roll <= GoldenThreshold(LootBoxService::instance->Chances.Golden, core.isPlusAccount())) return;
    const auto [type, index] = sub_loot.lootType();
    Log::Info("golden loot type: {} old amount is: {}", static_cast<int>(type), index);
    sub_loot.isGolden(true);
    // The extra is drawn for any golden card, tickets or not. Drawing it for tickets alone would
    // shift the later draws of a box with the same seed.
    const auto golden = GoldenIndex(type, index, LootBoxService::instance->BoxRandom.Range(1, 7));
    // Items, coins and bonuses keep their reward but stay golden, which the payout looks at.
    if (!golden) return;
    sub_loot.ReplaceLootType(type, *golden);
    Log::Info("golden loot type: {} new amount is: {}", static_cast<int>(type), *golden);
  }
};

// 15. What is paid when drawn. Tickets and experience wait for the card's tap.
class GiveActualRewardAndAddDuplicatedLootWithLootTypeSystem final : public LootTypeSystem {
  using LootTypeSystem::LootTypeSystem;

  void Execute(CoreEntity& sub_loot) override {
    const auto [type, index] = sub_loot.lootType();
    const int percent = sub_loot.isGolden() ? 20 : 10;
    switch (type) {
      // A bonus replaces the one before it; the percentages do not add up.
      case LootType::TenPercentMoreReward: return core.ReplaceLootBoxNewRewardTenPercentMoreReward(percent);
      case LootType::MoreLeaguePoints: return core.ReplaceLootBoxNewRewardMoreLeaguePoints(percent);
      case LootType::NormalLootBox:
        // Won boxes go through the shared count, so they are saved and sent like any other change
        // of it.
        return ReplaceCount(core, LootboxQualityType::Normal, CountOf(core, LootboxQualityType::Normal) + index);
      case LootType::Coins: core.CreateEntity().AddIncreaseCredit(index); return;
      default:
        // Tickets and experience arrive here too. `ItemOf` gives null for them, so nothing is paid
        // yet.
        if (CollectionItemView* item = ItemOf(sub_loot)) PayItem(sub_loot, *item);
    }
  }

  void PayItem(CoreEntity& sub_loot, CollectionItemView& item) {
    CoreEntity& entity = *item.LinkedEntity;
    const bool golden = sub_loot.isGolden();
    if (!item.IsOwned()) {
      // An item without progress starts at 0, so its first card gives it one piece.
      const int pieces = entity.hasCollectionItemProgress() ? entity.collectionItemProgress().amount : 0;
      entity.ReplaceCollectionItemProgress(pieces + 1);
      if (golden) entity.isGolden(true);
      return;
    }
    // From here on the player owns the item, and the card pays coins in its place: a coefficient
    // of 0.25 and a price of 1000 give 250.
    const int coins = DuplicateCoins(MarketsService::instance->LootBoxDuplicateRewardCoef, item.PriceOrAchievementId);
    // Kept on the card so that the stored opening can bring the amount back without paying it
    // again.
    sub_loot.ReplaceDuplicateLootCreditReward(coins);
    core.CreateEntity().AddIncreaseCredit(coins);
    // A golden repeat of a face or a title makes the one the player has golden.
    const bool shows_golden = item.Kind == CollectionItemType::Avatar || item.Kind == CollectionItemType::Title;
    if (!golden || !shows_golden) return;
    entity.isGolden(true);
    // The progress is set to the cap again, which also tells its listeners that the item has
    // changed.
    if (entity.hasItemProgressCap()) entity.ReplaceCollectionItemProgress(entity.itemProgressCap().amount);
  }
};

// 16. Of the cards that hold one item, all but the last become tickets.
class ProcessDuplicateSubLootSystem final : public LootTypeSystem {
  using LootTypeSystem::LootTypeSystem;

  bool Filter(const CoreEntity& sub_loot) const override {
    return LootTypeSystem::Filter(sub_loot) && IsItemReward(sub_loot.lootType().Type);
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    Log::Info("Processing dup loot 0");
    CoreGroup cards = core.GetGroup(CoreMatcher::LootType);
    // Goes through the whole box, not just the batch, because a new card may repeat one that was
    // drawn in an earlier frame.
    for (CoreEntity& card : cards) {
      Log::Info("Processing dup loot 1");
      // A reopened card is not changed itself, but it still counts as `other` below: a newly drawn
      // card that repeats it is the one to become tickets.
      if (card.isReopenedSubLoot() || !IsItemReward(card.lootType().Type)) continue;
      bool repeated = false;
      for (const CoreEntity& other : cards) {
        Log::Info("Processing dup loot 2");
        if (&other == &card) continue;
        Log::Info("Processing dup loot 3");
        // The index is unique only within a kind, so the type is compared too: sticker 12 and
        // title 12 are different items.
        if (other.lootType().Index != card.lootType().Index) continue;
        Log::Info("Processing dup loot 4");
        if (other.lootType().Type != card.lootType().Type) continue;
        Log::Info("Processing dup loot 5");
        repeated = true;
      }
      if (!repeated) continue;
      Log::Info("Processing dup loot 6");
      // Changed at once, while the loop goes on. If cards 1 and 4 hold the same item and card 1
      // comes first, it turns to tickets, and card 4 then finds no match and keeps the item.
      card.ReplaceLootType(LootType::Ticket, TicketsInstead());
    }
  }
};

// 17
class ResetTheBoxSystem final : public CoreReactiveSystem {
 public:
  explicit ResetTheBoxSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::ResetLootBox)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.isResetLootBox(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    for (CoreEntity& box : core.GetGroup(CoreMatcher::Loot)) box.Destroy();
    for (CoreEntity& sub_loot : core.GetGroup(CoreMatcher::SubLoot)) sub_loot.Destroy();
    const auto opening = StoredBox();
    // An `Asked` record belongs to a press that is still to be settled and must survive the reset.
    if (opening && opening->stage == StoredOpening::Stage::Accepted) ForgetBox();
  }
};

// 18
class LoadNumberOfLootBoxesSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    // This wakes the system that saves the counts, which writes the same numbers back; the one
    // that sends them holds still during the loading frame.
    core.ReplaceNumberOfOwnedLootBoxes(Prefs::GetInt(PrefsKeys::GetNumberOfOwnedLootBoxKey()),
                                       Prefs::GetInt(PrefsKeys::GetNumberOfOwnedLegendaryLootBoxKey()));
  }
};

// 19
class SaveNumberOfLootBoxSystem final : public CoreReactiveSystem {
 public:
  explicit SaveNumberOfLootBoxSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NumberOfOwnedLootBoxes)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    const auto [normal, legendary] = core.numberOfOwnedLootBoxes();
    Prefs::SetInt(PrefsKeys::GetNumberOfOwnedLootBoxKey(), normal);
    Prefs::SetInt(PrefsKeys::GetNumberOfOwnedLegendaryLootBoxKey(), legendary);
  }
};

// 20
class MakeLootReadyToResetWithSubLootOpenedSystem final : public CoreReactiveSystem {
 public:
  explicit MakeLootReadyToResetWithSubLootOpenedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SubLootOpened)) {}

 private:
  bool Filter(const CoreEntity& sub_loot) const override { return sub_loot.isSubLootOpened(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Counts the whole group, so cards restored as opened add to those tapped in this run.
    if (core.GetGroup(CoreMatcher::SubLootOpened).Count() == kCardsInABox) core.CreateEntity().isLootReadyToReset(true);
  }
};

// 21. The counts that the device loads at the start are the backend's business: only what changes after is sent.
class SendNumberOfLootboxStatisticSystem final : public CoreReactiveSystem {
 public:
  explicit SendNumberOfLootboxStatisticSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NumberOfOwnedLootBoxes)) {}

 private:
  bool Filter(const CoreEntity&) const override { return !core.isLoadingFrame(); }
  void ExecuteBatch(Batch<CoreEntity>) override { SendTheCounts(core); }
};

// Each read of the backend's statistics settles a press whose answer the last run did not hear, and sends again the
// counts that it has not confirmed.
class SettleTheBoxesWithStatisticsSystem final : public CoreReactiveSystem {
 public:
  explicit SettleTheBoxesWithStatisticsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayerStatistics)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.isBackend() && backend.hasPlayerStatistics(); }
  void Execute(CoreEntity& backend) override {
    // Has to come before the counts are sent. Settling may take the box off the local count; sent
    // first, the old count would put a box back that the backend has already taken.
    SettleAnUnansweredPress(backend.playerStatistics().value);
    // While a press waits for its answer, the counts are the answer's to settle.
    if (UnsentChange(kBoxesStatistic).IsMarked() && !PerRun<BoxAsk>().in_flight) SendTheCounts(core);
  }

  void SettleAnUnansweredPress(const std::vector<StatisticValue>& statistics) {
    const auto opening = StoredBox();
    // A press of this run is settled by its own answer, even if other statistics arrive first.
    if (!opening || opening->stage != StoredOpening::Stage::Asked || PerRun<BoxAsk>().in_flight) return;
    // With 3 boxes at the press, `count_after` is 2. A backend that still says 3 did not take the
    // box: it stays in the count, and only the record is dropped.
    if (ValueOf(statistics, BoxStatisticOf(opening->grade)) != opening->count_after) {
      Log::Info("The backend never took the last box that was pressed");
      return ForgetBox();
    }
    // The record has to be `Accepted` before the cards are drawn, or `RememberTheOpenedBoxSystem`
    // would not keep them. It has no cards yet, so the box is drawn afresh, without waiting for an
    // animation.
    TakeTheBox(opening->grade, opening->count_after);
    ReopenTheBox(core, opening->grade);
  }
};

// Keeps the open box's cards in the stored settings, as they are drawn, paid and tapped.
class RememberTheOpenedBoxSystem final : public CoreReactiveSystem {
 public:
  explicit RememberTheOpenedBoxSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::LootType), Added(CoreMatcher::Golden),
                           Added(CoreMatcher::DuplicateLootCreditReward), Added(CoreMatcher::OnSubLootBoxClicked),
                           Added(CoreMatcher::SubLootOpened)) {}

 private:
  bool Filter(const CoreEntity& sub_loot) const override { return sub_loot.hasSubLoot() && sub_loot.hasLootType(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    auto opening = StoredBox();
    // An unreadable, missing or merely `Asked` record is not filled with cards.
    if (!opening || opening->stage != StoredOpening::Stage::Accepted) return;
    std::vector<StoredOpening::Card> cards;
    for (const CoreEntity& sub_loot : core.GetGroup(CoreMatcher::LootType)) {
      if (!sub_loot.hasSubLoot()) continue;
      const int id = sub_loot.subLoot().id;
      // A tap counts as opened right away, since it pays the tickets and experience. The earlier
      // value is carried over, so a card once stored as opened does not become closed again when
      // the tap's component is gone.
      const StoredOpening::Card* before = opening->CardOf(id);
      cards.push_back(
          {.id = id,
           .type = sub_loot.lootType().Type,
           .index = sub_loot.lootType().Index,
           .golden = sub_loot.isGolden(),
           .duplicate_coins = sub_loot.hasDuplicateLootCreditReward() ? sub_loot.duplicateLootCreditReward().Value : 0,
           .opened = sub_loot.isSubLootOpened() || sub_loot.isOnSubLootBoxClicked() || (before && before->opened)});
    }
    // Replaced after the loop, because `before` may point into the old list.
    opening->cards = std::move(cards);
    StoreBox(*opening);
  }
};

}  // namespace

// Systems run in the order in which they are added, so moving a line changes what a system finds
// in the same frame.
LootboxFeature::LootboxFeature(Contexts& contexts) : Feature("LootboxFeature") {
  Add<LoadLootboxTicketPriceSystem>(contexts);
  Add<CreateLootboxTicketPriceSystem>(contexts);
  Add<SaveLootboxTicketPriceSystem>(contexts);
  Add<CreateLootboxCrediPriceSystem>(contexts);
  Add<CreateLootboxChancesWithPlayfabTitleDataSystem>(contexts);
  Add<GiveLootWithLootClickedSystem>(contexts);
  Add<SyncTheBoxesAgainSystem>(contexts);
  Add<ReopenTheBoxAtStartSystem>(contexts);
  Add<CreateSubLootAndAddListenersWithLootSystem>(contexts);
  Add<CreateLootWithLootAnimationDoneSystem>(contexts);
  Add<AddLootTypeToSubLootSystem>(contexts);
  Add<MakeSureThereIsOneGoldenItemInLegendaryBoxSystem>(contexts);
  Add<MakeSureThereIsOneUnlockedItemInLegendaryBoxSystem>(contexts);
  Add<AddGoldenToSubLootsSystem>(contexts);
  // Stands after the golden systems so that a card that turns golden in this frame is paid once.
  // The other way round, a card of 1 box would pay 1 now and its golden 3 in the next frame.
  Add<GiveActualRewardAndAddDuplicatedLootWithLootTypeSystem>(contexts);
  Add<ProcessDuplicateSubLootSystem>(contexts);
  Add<ResetTheBoxSystem>(contexts);
  Add<LoadNumberOfLootBoxesSystem>(contexts);
  Add<SaveNumberOfLootBoxSystem>(contexts);
  Add<MakeLootReadyToResetWithSubLootOpenedSystem>(contexts);
  Add<SendNumberOfLootboxStatisticSystem>(contexts);
  Add<SettleTheBoxesWithStatisticsSystem>(contexts);
  // Comes last, so that it stores the cards as the systems above have left them: golden, paid and
  // cleared of repeats.
  Add<RememberTheOpenedBoxSystem>(contexts);
}

}  // namespace dicehaven
