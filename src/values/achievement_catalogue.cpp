/*
 * Loads the achievement cards from their JSON catalogue on first use and answers lookups by index
 * from that one list. FindAchievementCard hands out pointers into the list, which stay valid
 * because it is a constant static; AchievementTitle turns a missing card into an exception.
 */
#include "values/achievement_catalogue.h"

#include "base/catalogue.h"

namespace dicehaven {
namespace {

// A missing key and a name that is no enumerator both throw, so a card never silently keeps its
// default type or reward.
template <class Enum>
Enum EnumAt(const nlohmann::json& card, const char* key) {
  const std::string name = card.at(key);
  const auto value = ParseEnum<Enum>(name);
  if (!value) throw std::invalid_argument(fmt::format("'{}' is no {}", name, key));
  return *value;
}

AchievementCard ReadCard(const nlohmann::json& card) {
  return AchievementCard{
      .index = card.at("index"),
      .Type = EnumAt<AchievementType>(card, "page"),
      .Title = card.at("title"),
      .Instruction = card.at("instruction"),
      .Icon = card.at("icon"),
      .RewardType = EnumAt<AchRewardType>(card, "reward"),
      .RewardIndex = card.value("rewardIndex", 0),
      .ProgressCap = card.value("progressCap", 0),
  };
}

}  // namespace

const std::vector<AchievementCard>& AchievementCatalogue() {
  static const std::vector<AchievementCard> cards =
      ReadEntries("achievements", ReadCatalogue("achievements"), ReadCard);
  return cards;
}

const AchievementCard* FindAchievementCard(int index) {
  for (const AchievementCard& card : AchievementCatalogue()) {
    if (card.index == index) return &card;
  }
  return nullptr;
}

LocalizedText AchievementTitle(int index) {
  const AchievementCard* card = FindAchievementCard(index);
  if (!card) throw std::out_of_range(fmt::format("there is no achievement {}", index));
  return card->Title;
}

}  // namespace dicehaven
