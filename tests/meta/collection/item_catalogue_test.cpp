/*
 * Checks the item catalogue as data, without starting the game: its ids, pictures, default items,
 * qualities and links to achievements. Each test reads the items of a kind through
 * ReadItemCatalogue and holds them to what other code relies on, so a change to the catalogue that
 * breaks such a rule shows up here.
 */
#include "meta/collection/item_catalogue.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "base/enum_names.h"
#include "base/files.h"
#include "meta/progression/achievement_titles.h"

namespace dicehaven {
namespace {

using enum CollectionItemType;

std::vector<int> DefaultIds(CollectionItemType kind) {
  std::vector<int> ids;
  for (const CollectionItem& item : ReadItemCatalogue(kind)) {
    if (item.Default) ids.push_back(item.Id);
  }
  return ids;
}

TEST(ItemCatalogue, EveryItemHasItsOwnIdAndAllItsPictures) {
  // Each ending is added to an item's Art to name one picture, so a dice set needs seven files.
  // Titles have no endings and only their ids are checked.
  const std::pair<CollectionItemType, std::vector<std::string>> kEndings[] = {
      {Avatar, {""}},
      {Sticker, {""}},
      {Title, {}},
      {CheckerSet, {"_white", "_black"}},
      {DiceSet, {"", "_1", "_2", "_3", "_4", "_5", "_6"}},
  };
  for (const auto& [kind, endings] : kEndings) {
    std::set<int> ids;
    for (const CollectionItem& item : ReadItemCatalogue(kind)) {
      EXPECT_TRUE(ids.insert(item.Id).second) << EnumName(kind) << item.Id;
      for (const std::string& ending : endings) {
        EXPECT_TRUE(std::filesystem::exists(DataPath("art/" + item.Art + ending + ".png"))) << item.Art << ending;
      }
    }
  }
}

TEST(ItemCatalogue, TheIdsThatCodeFallsBackOnAreOwnedFromTheStart) {
  EXPECT_THAT(DefaultIds(Avatar), testing::ElementsAre(0, 1));
  EXPECT_THAT(DefaultIds(DiceSet), testing::ElementsAre(0, 1));
  EXPECT_THAT(DefaultIds(CheckerSet), testing::ElementsAre(0));
  EXPECT_THAT(DefaultIds(Title), testing::ElementsAre(0));
}

TEST(ItemCatalogue, ABoxCanDrawEveryQualityOfEveryKind) {
  for (const CollectionItemType kind : {Avatar, Title, Sticker, CheckerSet}) {
    std::set<ProductQuality> qualities;
    for (const CollectionItem& item : ReadItemCatalogue(kind)) {
      // Default items do not count, as they are owned from the start.
      if (item.UnlockMthd == UnlockMethod::LootBox && !item.Default) qualities.insert(item.Quality);
    }
    // The set drops repeats, so the sizes match only when each quality occurs at least once.
    EXPECT_EQ(std::ssize(qualities), kEnumCount<ProductQuality>) << EnumName(kind);
  }
}

TEST(ItemCatalogue, EveryAchievementTitleNamesAnAchievement) {
  for (const CollectionItem& title : ReadItemCatalogue(Title)) {
    if (title.UnlockMthd != UnlockMethod::Achievement) continue;
    // PriceOrAchievementId is an achievement's id only under this unlock method; an avatar bought
    // with coins keeps its price there.
    EXPECT_NE(AchievementTitle(title.PriceOrAchievementId).en, "") << title.MyText.en;
  }
}

}  // namespace
}  // namespace dicehaven
