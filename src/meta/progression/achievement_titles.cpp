/*
 * Finds an achievement's title in the catalogue by the index written on its card, not by its
 * position.
 */
#include "meta/progression/achievement_titles.h"

#include "base/catalogue.h"

namespace dicehaven {

LocalizedText AchievementTitle(int index) {
  const auto titles = ReadEntries("achievements", ReadCatalogue("achievements"), [](const nlohmann::json& card) {
    // A card lacking either field throws here.
    return std::pair<int, LocalizedText>(card.at("index"), card.at("title"));
  });
  for (const auto& [card, title] : titles) {
    if (card == index) return title;
  }
  throw std::out_of_range(fmt::format("there is no achievement {}", index));
}

}  // namespace dicehaven
