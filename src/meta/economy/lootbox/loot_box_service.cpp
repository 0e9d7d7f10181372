/*
 * Fills the cards of an opened loot box with rewards. A call seeds the random source once, then a
 * routine deals with the cards in turn, choosing tickets, a collection item or a bonus by the
 * card's id, and lowers the global loading flag at the end. Item draws follow the chances table,
 * which starts with the scene's values and is replaced when valid title data arrives. Each result
 * is written to the card's LootType, which later draws read to spot repeats.
 */
#include "meta/economy/lootbox/loot_box_service.h"

#include <algorithm>
#include <chrono>

#include "base/log.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "meta/collection/collection_service.h"

namespace dicehaven {
namespace {

constexpr char kSeedKey[] = "RandomSeed";

// Of the device's own clock, as the player sees it.
int MinuteTimesSecond() {
  using namespace std::chrono;
  // Shifted to local time first, because some zones are off by half or quarter hours, which
  // changes the minute.
  const auto local = Clock::DeviceTime() + Clock::DeviceUtcOffset();
  const hh_mm_ss time(floor<seconds>(local - floor<days>(local)));
  // At 14:25:30 this gives 25 * 30 = 750. It is 0 throughout the first minute of an hour and at
  // most 59 * 59 = 3481.
  return static_cast<int>(time.minutes().count() * time.seconds().count());
}

bool ComesFromBoxes(const CollectionItemView& item) {
  const bool other_way = item.UnlockMthd == UnlockMethod::Achievement || item.UnlockMthd == UnlockMethod::Plus ||
                         item.UnlockMthd == UnlockMethod::BattlePass;
  // Owned items drop out, so the pool shrinks as the player collects and can become empty.
  return !other_way && !item.Default && !item.IsOwned() && !(item.Kind == CollectionItemType::Sticker && item.BadWord);
}

LootboxQualityType OpenedGrade() {
  return Core().hasCurrentOpenedLootboxQuality() ? Core().currentOpenedLootboxQuality().Type
                                                 : LootboxQualityType::Normal;
}

}  // namespace

void LootBoxService::Create() { Chances = scene_chances_; }

bool LootBoxService::IsBattlePassRunning() {
  const CoreEntityRef pass = Core().battlePassEntity();
  return pass && !pass->isBattlePassCompleted();
}

// The title data may have come first.
void LootBoxService::Start() {
  Core().Listen(*this);
  if (Core().hasPlayfabLootboxChances()) {
    OnAnyPlayfabLootboxChances(*Core().playfabLootboxChancesEntity(), Core().playfabLootboxChances().Value);
  }
}

void LootBoxService::OnAnyPlayfabLootboxChances(CoreEntity&, const std::string& value) {
  const auto chances = ParseLootChances(value, Chances);
  // A list that does not parse changes nothing, so the draw goes on with the last good chances.
  if (!chances) return Log::Warning("Keeping the box chances: \"{}\" is not a list of chances", value);
  Chances = *chances;
}

// The pointers must not be null. They become entity references before the routine starts, because
// the routine can outlast this call and a card may be gone by the time its turn comes.
void LootBoxService::CreateSubLootsAsync(const std::vector<CoreEntity*>& sub_loots) {
  std::vector<CoreEntityRef> cards;
  for (CoreEntity* sub_loot : sub_loots) cards.emplace_back(*sub_loot);
  StartRoutine(DrawSubLoots(std::move(cards)));
}

void LootBoxService::SeedTheDraw() {
  const int seed = NextLootSeed(Prefs::GetInt(kSeedKey), MinuteTimesSecond(), MinuteTimesSecond());
  Log::Info("{} seed", seed);
  BoxRandom.Seed(static_cast<uint64_t>(seed));
  // Stored so that the next opening, even after a restart, derives its seed from this one.
  Prefs::SetInt(kSeedKey, seed);
}

Routine LootBoxService::DrawSubLoots(std::vector<CoreEntityRef> sub_loots) {
  SeedTheDraw();
  for (const CoreEntityRef& sub_loot : sub_loots) {
    if (!sub_loot) continue;
    switch (sub_loot->subLoot().id) {
      case 0: SetFallbackTickets(*sub_loot); break;
      // Only this card brings its own grade; the other item cards draw as Normal. Each draw is
      // awaited, so the next card can already see this one's result when it checks for repeats.
      case 1: co_await DrawItem(sub_loot, sub_loot->lootTypeQuality().QualityType); break;
      case 2:
      case 4: co_await DrawItem(sub_loot, LootboxQualityType::Normal); break;
      case 3: SetNewTypeReward(*sub_loot, BoxRandom.Range(0, 40)); break;
      default: break;
    }
  }
  Core().isGlobalLoading(false);
}

// A kind with nothing left sends the draw up to the kinds above it, a moment later; a repeat draws again. However it
// goes, after so many draws the card takes tickets.
Routine LootBoxService::DrawItem(CoreEntityRef sub_loot, LootboxQualityType grade) {
  int number = DrawFrom(FirstItemNumber(Chances));
  // The card is tested again on each pass, since it may have vanished during the wait below.
  for (int draws = 1; sub_loot; ++draws) {
    Log::Info("Chance: {}", number);
    if (draws > kMostRedraws) co_return SetFallbackTickets(*sub_loot);
    const DrawnRange range = RangeOf(number, Chances);
    if (range == DrawnRange::Boxes) {
      if (OpenedGrade() == LootboxQualityType::Legendary) co_return SetBoxesFromTheBoxRange(*sub_loot);
      // Only a Legendary opening takes boxes from this range; others draw a new number, which
      // still counts towards the limit.
      number = DrawFrom(FirstItemNumber(Chances));
    } else if (SetItemOfRange(*sub_loot, range, grade)) {
      // On a repeat the number stays the same, so the next pass picks again from the same kind.
      if (!IsLootExactDuplicated(*sub_loot)) co_return;
    } else if (range != DrawnRange::Avatar && CanCollectAnyItemTypeFromLootbox()) {
      co_await Seconds(0.1f);
      number = DrawFrom(FirstNumberAbove(range, Chances));
    } else {
      co_return SetFallbackTickets(*sub_loot);
    }
  }
}

bool LootBoxService::SetItemOfRange(CoreEntity& sub_loot, DrawnRange range, LootboxQualityType grade) {
  const CollectionItemType kind = KindOf(range);
  const std::vector<CollectionItemView*> candidates = GetCollectionItemsListThatCanBeContainedThroughLootbox(kind);
  // The card is left untouched, which tells DrawItem to look in another kind.
  if (candidates.empty()) return false;
  sub_loot.ReplaceLootType(LootTypeOf(kind), ChooseByRarity(candidates, grade).Id);
  return true;
}

CollectionItemView& LootBoxService::ChooseByRarity(const std::vector<CollectionItemView*>& candidates,
                                                   LootboxQualityType grade) {
  constexpr int kTopRoll = 100;
  const int roll = grade == LootboxQualityType::Legendary ? kTopRoll : BoxRandom.Range(1, kTopRoll + 1);
  // Indexed by quality, so the quality values must lie between 0 and 3.
  std::array<bool, 4> present{};
  for (const CollectionItemView* item : candidates) present[static_cast<int>(item->Quality)] = true;
  std::vector<CollectionItemView*> kept = candidates;
  // Without a rarity to keep, all candidates stay in. One that is kept must be present among them,
  // or Pick would have nothing to choose from.
  if (const auto rarity = RarityToKeep(roll, Chances, present)) {
    std::erase_if(kept, [&](const CollectionItemView* item) { return item->Quality != *rarity; });
  }
  return *BoxRandom.Pick(kept);
}

void LootBoxService::SetBoxesFromTheBoxRange(CoreEntity& sub_loot) {
  constexpr int kTwoBoxesBelow = 51;
  sub_loot.ReplaceLootType(LootType::NormalLootBox, DrawFrom(0) < kTwoBoxesBelow ? 2 : 1);
}

// The bonuses come once: a player who holds one gets what lies below it instead.
void LootBoxService::SetNewTypeReward(CoreEntity& sub_loot, int number) {
  constexpr int kBattlePassPoints = 35;
  constexpr int kExperience = 50;
  constexpr int kBonusPercent = 10;
  // Ends after three passes at most, as the number only falls: 38 returns at once, while 30
  // becomes 22 if the first bonus is held, then a number below 20 if the second is held too.
  for (;;) {
    if (number >= 37) {
      if (OpenedGrade() == LootboxQualityType::Legendary) return SetBoxesFromTheBoxRange(sub_loot);
      const int kind = DrawFrom(0);
      const int amount = DrawFrom(0);
      if (kind <= 300) return sub_loot.ReplaceLootType(LootType::NormalLootBox, amount < 51 ? 2 : 1);
      // A low amount is the better one here as well: 50 or less gives 1000 to 10000 coins, more
      // gives 100 to 1000.
      const int coins = 100 * (amount > 50 ? BoxRandom.Range(1, 11) : BoxRandom.Range(10, 101));
      sub_loot.ReplaceLootType(LootType::Coins, coins);
      // The larger range is always golden, the smaller one only at its very top, 10 * 100.
      if (coins >= 1000) sub_loot.isGolden(true);
      return;
    }
    if (number >= 29) {
      if (!Core().hasLootBoxNewRewardTenPercentMoreReward()) {
        return sub_loot.ReplaceLootType(LootType::TenPercentMoreReward, kBonusPercent);
      }
      number = 22;
    } else if (number >= 21) {
      if (!Core().hasLootBoxNewRewardMoreLeaguePoints()) {
        return sub_loot.ReplaceLootType(LootType::MoreLeaguePoints, kBonusPercent);
      }
      number = BoxRandom.Range(0, 20);
    } else if (number >= 11 && IsBattlePassRunning()) {
      return sub_loot.ReplaceLootType(LootType::Xp_BattlePass, kBattlePassPoints);
    } else {
      // Also takes 11 to 20 when no battle pass is running.
      return sub_loot.ReplaceLootType(LootType::Xp, kExperience);
    }
  }
}

void LootBoxService::SetFallbackTickets(CoreEntity& sub_loot) {
  sub_loot.ReplaceLootType(LootType::Ticket, BoxRandom.Range(kFewestFallbackTickets, kMostFallbackTickets + 1));
}

std::vector<CollectionItemView*> LootBoxService::GetCollectionItemsListThatCanBeContainedThroughLootbox(
    CollectionItemType type) const {
  if (type == CollectionItemType::None) return {};
  std::vector<CollectionItemView*> items = DorrikCollectionService::instance->ItemsOf(type);
  std::erase_if(items, [](const CollectionItemView* item) { return !ComesFromBoxes(*item); });
  return items;
}

bool LootBoxService::CanCollectAnyItemTypeFromLootbox() const {
  return std::ranges::any_of(DorrikCollectionService::instance->ItemsOf(CollectionItemType::Avatar),
                             [](const CollectionItemView* item) { return ComesFromBoxes(*item); });
}

bool LootBoxService::IsLootExactDuplicated(const CoreEntity& loot) const {
  const auto [type, index] = loot.lootType();
  // Tickets may repeat, since their index is an amount and not an item.
  if (type == LootType::Ticket) return false;
  // Looks at every entity with a LootType, not just the cards of this draw, and skips the loot
  // itself, which would always match.
  for (const CoreEntity& other : Core().GetGroup(CoreMatcher::LootType)) {
    if (&other != &loot && other.lootType().Type == type && other.lootType().Index == index) return true;
  }
  return false;
}

REGISTER_VIEW(LootBoxService);

}  // namespace dicehaven
