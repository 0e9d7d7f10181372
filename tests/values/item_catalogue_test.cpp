/*
 * Checks the item catalogues that the game reads, and then how the reader refuses broken ones. The
 * first tests walk through the entries of each kind for ids, pictures, starting items, box
 * qualities and achievement titles. The last one hands `ReadItemCatalogue` a text in place of the
 * file and compares the start of the message it throws.
 */
#include "values/item_catalogue.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "base/enum_names.h"
#include "base/files.h"
#include "values/achievement_catalogue.h"

namespace dicehaven {
namespace item_catalogue_test {

using enum CollectionItemType;

std::vector<int> DefaultIds(CollectionItemType kind) {
  std::vector<int> ids;
  for (const CollectionItem& item : ReadItemCatalogue(kind)) {
    if (item.Default) ids.push_back(item.Id);
  }
  return ids;
}

TEST(ItemCatalogue, EveryItemHasItsOwnIdAndAllItsPictures) {
  // Each ending is added to an item's `Art` to make a picture's name: a checker set needs a
  // `_white` and a `_black` one, while "" stands for the bare name. Titles have no endings, so
  // only their ids are checked.
  const std::pair<CollectionItemType, std::vector<std::string>> kEndings[] = {
      {Avatar, {""}},
      {Sticker, {""}},
      {Title, {}},
      {CheckerSet, {"_white", "_black"}},
      {DiceSet, {"", "_1", "_2", "_3", "_4", "_5", "_6"}},
  };
  for (const auto& [kind, endings] : kEndings) {
    // Made anew for each kind, so an avatar and a title may both have the id 0, but two avatars
    // may not.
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
  // `ElementsAre` compares the order too, so the starting items must stand in the catalogue in
  // this order, with no others marked as default.
  EXPECT_THAT(DefaultIds(Avatar), testing::ElementsAre(0, 1));
  EXPECT_THAT(DefaultIds(DiceSet), testing::ElementsAre(0, 1));
  EXPECT_THAT(DefaultIds(CheckerSet), testing::ElementsAre(0));
  EXPECT_THAT(DefaultIds(Title), testing::ElementsAre(0));
}

TEST(ItemCatalogue, ABoxCanDrawEveryQualityOfEveryKind) {
  for (const CollectionItemType kind : {Avatar, Title, Sticker, CheckerSet}) {
    std::set<ProductQuality> qualities;
    for (const CollectionItem& item : ReadItemCatalogue(kind)) {
      // Default items are left out because a player has them from the start, so they cannot stand
      // for a quality that a box is to draw.
      if (item.UnlockMthd == UnlockMethod::LootBox && !item.Default) qualities.insert(item.Quality);
    }
    EXPECT_EQ(std::ssize(qualities), kEnumCount<ProductQuality>) << EnumName(kind);
  }
}

TEST(ItemCatalogue, EveryAchievementTitleNamesAnAchievement) {
  for (const CollectionItem& title : ReadItemCatalogue(Title)) {
    if (title.UnlockMthd != UnlockMethod::Achievement) continue;
    EXPECT_NE(AchievementTitle(title.PriceOrAchievementId).en, "") << title.MyText.en;
  }
}

// A shipped file that is broken stops the start, with a message that says where to mend it.
TEST(ItemCatalogue, AMistakeNamesTheFileTheEntryAndTheKey) {
  // Entries are counted from 1, and the id is added once it could be read: the second avatar has
  // none, so its message says only "entry 2". A text that cannot be parsed, or is no list, has no
  // entry to name.
  const struct {
    CollectionItemType kind;
    const char* catalogue;
    const char* message;
  } kCases[] = {
      {Avatar, R"([{"id": 0, "type": "Man"}, {"art": "avatars/kaveh"}])",
       "catalogues/avatars.json, entry 2: key 'id' not found"},
      {Title, R"([{"id": 3, "text": {"fa": "", "en": "", "es": "", "tr": "", "ar": ""}}])",
       "catalogues/titles.json, entry 1 (id 3): key 'ru' not found"},
      {Sticker, R"([{"id": 0}, {"id": 9, "type": "Grumpy"}])",
       "catalogues/stickers.json, entry 2 (id 9): a catalogue names the unknown type Grumpy"},
      {DiceSet, R"({"id": 0})", "catalogues/dice_sets.json is not a list of entries"},
      {CheckerSet, R"([{"id": 0},])", "catalogues/checker_sets.json: parse error"},
  };
  for (const auto& [kind, catalogue, message] : kCases) {
    try {
      ReadItemCatalogue(kind, catalogue);
      ADD_FAILURE() << catalogue << " was read";
    } catch (const std::runtime_error& mistake) {
      // Only the start is compared, so wording that follows it, such as a parser's own details,
      // may change.
      EXPECT_THAT(mistake.what(), testing::StartsWith(message));
    }
  }
}

}  // namespace item_catalogue_test
}  // namespace dicehaven
