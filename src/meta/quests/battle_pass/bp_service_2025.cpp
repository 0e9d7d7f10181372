/*
 * Keeps the progress of a seasonal battle pass in the preferences and lays it over the reward
 * entities. Reading, storing and applying all begin with the same key, built from the pass's
 * season and the year held for the run. An empty key makes storing and applying do nothing and
 * makes reading give the default record. The reward entities have to exist before the stored
 * progress is applied, since it walks over those present at that moment.
 */
#include "meta/quests/battle_pass/bp_service_2025.h"

#include "base/enum_names.h"
#include "base/per_run.h"
#include "ecs/ecs.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

using Type = BattlePassRewardType;

// Held through PerRun, so the static methods share one year; it is empty until the year is fixed.
struct SeasonOfTheRun {
  std::optional<int> year;
};

// A mode left out here gets an empty key, so its progress is neither stored nor applied.
bool HasRecord(FestivalMode season) {
  return season == FestivalMode::Christmas || season == FestivalMode::Fall || season == FestivalMode::Summer ||
         season == FestivalMode::Spring;
}

// Whether the player owns the collection item that a reward names.
bool Owns(Type type, int id) {
  // The group holds only collection entities that carry the type's own component, which is what
  // lets index_of read it. An item that is present but still locked does not count as owned.
  const auto owned = [&](auto matcher, auto index_of) {
    for (CoreEntity& item : Core().GetGroup(CoreMatcher::AllOf(CoreMatcher::CollectionItemProgress, matcher))) {
      if (index_of(item) == id && item.isUnlocked()) return true;
    }
    return false;
  };
  switch (type) {
    case Type::Avatar: return owned(CoreMatcher::Avatar, [](CoreEntity& item) { return item.avatar().Index; });
    case Type::CheckerSet:
      return owned(CoreMatcher::CheckerSet, [](CoreEntity& item) { return item.checkerSet().Index; });
    case Type::Title: return owned(CoreMatcher::Title, [](CoreEntity& item) { return item.title().Index; });
    case Type::Sticker: return owned(CoreMatcher::Emoji, [](CoreEntity& item) { return item.emoji().index; });
    case Type::DiceSet: return owned(CoreMatcher::DiceSet, [](CoreEntity& item) { return item.diceSet().Index; });
    // Currencies, boxes and vouchers can be won again and again, so they never count as owned.
    default: return false;
  }
}

// What a reward of an item the player owns already pays instead.
std::optional<std::pair<Type, int>> StandIn(Type type) {
  switch (type) {
    case Type::Avatar: return std::pair{Type::LegendaryLootBox, 1};
    case Type::CheckerSet: return std::pair{Type::NormalLootBox, 1};
    case Type::Title: return std::pair{Type::NormalLootBox, 1};
    case Type::Sticker: return std::pair{Type::Ticket, 10};
    case Type::DiceSet: return std::pair{Type::NormalLootBox, 2};
    default: return std::nullopt;
  }
}

// Added and taken off at once, so that its card hears a removal whether or not it was there.
void ShowNotClaimable(CoreEntity& reward) {
  reward.isRewardAvailable(true);
  reward.isRewardAvailable(false);
}

}  // namespace

std::string BPservice2025::GetCurrentYearBpPrefsKey() {
  CoreContext& core = Core();
  if (!core.isBattlePass()) return {};
  const CoreEntityRef pass = core.battlePassEntity();
  if (!pass->hasBattlePassName() || !HasRecord(pass->battlePassName().Value)) return {};
  // A year already fixed wins over the clock. Otherwise the first request for the key fixes it, so
  // asking for the key can change state.
  if (!SeasonYear()) FixSeasonYear(QnDateTime::Now().Year);
  return "BP_" + std::string(EnumName(pass->battlePassName().Value)) + "_" + std::to_string(*SeasonYear());
}

BattlePassRecord BPservice2025::CurrentRecord() {
  const std::string key = GetCurrentYearBpPrefsKey();
  return BattlePassRecord::Parse(!key.empty() && Prefs::HasKey(key) ? Prefs::GetString(key) : GetSampleSavedString());
}

void BPservice2025::Store(const BattlePassRecord& record) {
  const std::string key = GetCurrentYearBpPrefsKey();
  if (!key.empty()) Prefs::SetString(key, record.ToString());
}

void BPservice2025::LoadCurrentYearRewardProgress() {
  const std::string key = GetCurrentYearBpPrefsKey();
  if (key.empty() || !Prefs::HasKey(key)) return;
  const BattlePassRecord record = BattlePassRecord::Parse(Prefs::GetString(key));
  for (CoreEntity& reward : Core().GetGroup(CoreMatcher::BattlePassReward)) {
    const auto& shown = reward.battlePassReward();
    // With the record at level 5, a reward of level 6 is not claimable, while one of level 5 is,
    // unless its id is claimed on its own track.
    if (record.level < shown.AvailableAtLevel) {
      ShowNotClaimable(reward);
    } else {
      record.HasClaimed(shown.UnlockType, shown.Id) ? ShowNotClaimable(reward) : reward.isRewardAvailable(true);
      reward.ReplaceBattlePassRewardProgressState(RewardProgressState::Full);
    }
    // Rewards below the record's level keep their item. At level 5 an owned avatar of level 4
    // stays an avatar, but one of level 5 or 8 becomes one legendary box. The id, level, rarity
    // and track stay, so a claim still finds it.
    if (shown.AvailableAtLevel < record.level || !Owns(shown.Type, shown.IdOrAmount)) continue;
    if (const auto stand_in = StandIn(shown.Type)) {
      reward.ReplaceBattlePassReward(shown.Id, shown.AvailableAtLevel, stand_in->first, stand_in->second, shown.Rarity,
                                     shown.UnlockType);
    }
  }
}

void BPservice2025::FixSeasonYear(int year) { PerRun<SeasonOfTheRun>().year = year; }
std::optional<int> BPservice2025::SeasonYear() { return PerRun<SeasonOfTheRun>().year; }

void BPservice2025::DeleteOlderRecords() {
  for (const char* key : {"BpQuestProgress", "BpRewardsDataFree", "BpRewardsDataPremium"}) Prefs::DeleteKey(key);
}

}  // namespace dicehaven
