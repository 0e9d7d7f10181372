#include "meta/progression/achievement_titles.h"

#include "base/catalogue.h"

namespace dicehaven {

LocalizedText AchievementTitle(int index) {
  for (const nlohmann::json& card : ReadCatalogue("achievements")) {
    if (card.at("index") == index) return card.at("title");
  }
  throw std::out_of_range(fmt::format("there is no achievement {}", index));
}

}  // namespace dicehaven
