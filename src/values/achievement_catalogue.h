#pragma once

#include <string>
#include <vector>

#include "base/localized_text.h"
#include "values/progression_types.h"

namespace dicehaven {

// One card of the achievements panel, as assets/catalogues/achievements.json gives it.
struct AchievementCard {
  // An achievement that has been won is marked by the stored setting "Ach" and this index.
  int index = 0;
  AchievementType Type = AchievementType::Statistics;
  LocalizedText Title;
  LocalizedText Instruction;
  // The picture under assets/art/achievements/, such as "first_win".
  std::string Icon;
  AchRewardType RewardType = AchRewardType::Credit;
  // Coins for Credit; the item's id for Avatar, CheckerSet and Title; unused for LootBox, which is one normal box.
  int RewardIndex = 0;
  // The count that grants the card, shown as a bar; 0 for a card without one.
  int ProgressCap = 0;
};

// Every card, in the panel's order, read once. Throws when the catalogue is broken.
const std::vector<AchievementCard>& AchievementCatalogue();
// The card with this index, or none.
const AchievementCard* FindAchievementCard(int index);

// The name of the achievement with this index. Throws when the catalogue has none.
LocalizedText AchievementTitle(int index);

}  // namespace dicehaven
