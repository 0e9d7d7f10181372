// The battle pass's texts: the record on the device, the reward tables and what the shipped tables pay.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/enum_names.h"
#include "meta/quests/battle_pass/battle_pass_feature.h"
#include "meta/quests/battle_pass/battle_pass_record.h"
#include "meta/quests/battle_pass/reward_table.h"
#include "values/item_catalogue.h"

namespace dicehaven {
namespace battle_pass_tables_test {

using testing::ElementsAre;
using Type = BattlePassRewardType;
using Row = BattlePassRewardRow;

// Feeds fixed texts and match results to the battle pass's parsing and scoring functions and
// compares what comes back, with no fixture and no state kept between tests. The record tests go
// from stored text to fields and back to text, since that text is what carries a player's claims.
// The table tests first pin the row format on small inline tables, then read the shipped season
// tables through the same reader and look their items up in the item catalogue. The last test pins
// the points of a finished match.
struct RecordCase {
  const char* text;
  int level;
  int progress;
  const char* claimed_free;
  const char* claimed_premium;
};

TEST(BattlePassRecord, ReadsWhatItCanAndKeepsTheClaimedLists) {
  const RecordCase kCases[] = {
      {"12▲40▲1|2|3▲2", 12, 40, "1|2|3", "2"},
      {"0▲0▲-1▲-1", 0, 0, "-1", "-1"},
      {"", 0, 0, "-1", "-1"},
      {"5▲x", 5, 0, "-1", "-1"},
      // Beyond the pass: the number is not believed, the claims are.
      {"99▲20▲1|2▲3", 0, 20, "1|2", "3"},
      {"7▲100▲▲", 7, 0, "", ""},
      {"-3▲-1▲4▲", 0, 0, "4", ""},
  };
  // A field that doesn't read or is out of range falls back alone: progress 100 becomes 0 while
  // level 7 stays. A list missing from the text reads as "-1", but one that is present and empty
  // stays empty, as "5▲x" and "7▲100▲▲" show.
  for (const RecordCase& record : kCases) {
    const BattlePassRecord read = BattlePassRecord::Parse(record.text);
    EXPECT_EQ(read.level, record.level) << record.text;
    EXPECT_EQ(read.progress, record.progress) << record.text;
    EXPECT_EQ(read.claimed_free, record.claimed_free) << record.text;
    EXPECT_EQ(read.claimed_premium, record.claimed_premium) << record.text;
  }
  EXPECT_EQ(BattlePassRecord{}.ToString(), BattlePassRecord::kDefault);
}

TEST(BattlePassRecord, AClaimIsListedOnceOnItsTrack) {
  BattlePassRecord record = BattlePassRecord::Parse("0▲0▲-1▲-1");
  // The first claim drops the "-1" placeholder from both lists, not just the claimed track's, so
  // the premium list is written empty. Claiming 5 again leaves the text unchanged.
  record.Claim(RewardUnlockType::Free, 5);
  EXPECT_EQ(record.ToString(), "0▲0▲5▲");
  record.Claim(RewardUnlockType::Free, 5);
  EXPECT_EQ(record.ToString(), "0▲0▲5▲");

  // With real lists in place a claim is appended to its own track: "2|4" becomes "2|4|6", and the
  // free list keeps its "1".
  record = BattlePassRecord::Parse("3▲10▲1▲2|4");
  record.Claim(RewardUnlockType::Premium, 6);
  EXPECT_EQ(record.ToString(), "3▲10▲1▲2|4|6");
  EXPECT_TRUE(record.HasClaimed(RewardUnlockType::Premium, 4));
  EXPECT_FALSE(record.HasClaimed(RewardUnlockType::Free, 4));
  // A list item that is no id matches none.
  EXPECT_FALSE(BattlePassRecord::Parse("3▲0▲-1|x▲").HasClaimed(RewardUnlockType::Free, -1));
}

TEST(BattlePassRewardTable, ReadsItsRowsAndLeavesOutThoseThatDoNotRead) {
  // The first line is skipped whatever it holds, so its two column names need not match the seven
  // fields of a row: id, level, premium type and number, rarity, free type and number.
  EXPECT_THAT(ReadBattlePassRewardTable("Id,Level\n1,1,Credit,500,Common,Ticket,5"),
              ElementsAre(Row{.id = 1,
                              .level = 1,
                              .premium = {Type::Credit, 500},
                              .rarity = RewardRarity::Common,
                              .free = {Type::Ticket, 5}}));
  // Spaces around a number and a CRLF line end are accepted. The rows left out lack the last
  // field, spell the type in lower case, name an unknown rarity or give the level as a word. The
  // row after the blank line shows that reading goes on past them.
  const std::vector<Row> rows = ReadBattlePassRewardTable(
      "header\r\n"
      "2, 3 ,Avatar,12,Epic,Credit,150\r\n"
      "3,4,Avatar,12,Epic,Credit\n"
      "4,5,avatar,12,Epic,Credit,150\n"
      "5,6,Avatar,12,Mythic,Credit,150\n"
      "6,seven,Avatar,12,Epic,Credit,150\n"
      "\n"
      "7,8,DiceSet,3,Legendary,LegendaryVoucher,1\n");
  // An assertion rather than an expectation, because the rows are indexed below.
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0], (Row{.id = 2,
                          .level = 3,
                          .premium = {Type::Avatar, 12},
                          .rarity = RewardRarity::Epic,
                          .free = {Type::Credit, 150}}));
  EXPECT_EQ(rows[1].free, (Row::Reward{Type::LegendaryVoucher, 1}));
  EXPECT_THAT(ReadBattlePassRewardTable(""), ElementsAre());
  EXPECT_THAT(ReadBattlePassRewardTable("Id,Level\n"), ElementsAre());
}

TEST(BattlePassRewardTable, OnlyTheFourSeasonsHaveOne) {
  EXPECT_FALSE(BattlePassRewardTableText(FestivalMode::Nowruz));
  EXPECT_FALSE(BattlePassRewardTableText(FestivalMode::None));
}

// None means that the reward's number is an amount, such as coins or vouchers; for the other kinds
// it is a catalogue id.
CollectionItemType KindOf(Type type) {
  switch (type) {
    case Type::Avatar: return CollectionItemType::Avatar;
    case Type::CheckerSet: return CollectionItemType::CheckerSet;
    case Type::Title: return CollectionItemType::Title;
    case Type::Sticker: return CollectionItemType::Sticker;
    case Type::DiceSet: return CollectionItemType::DiceSet;
    default: return CollectionItemType::None;
  }
}

// Each season pays the items of its own festival, which the collection shows only then, and the stickers and titles
// of every season.
TEST(BattlePassRewardTable, EachSeasonHasARowForEveryLevelOfTheTrackAndPaysItsOwnItems) {
  const std::map<FestivalMode, std::set<std::pair<Type, int>>> kOwnItems = {
      {FestivalMode::Fall, {{Type::Avatar, 19}, {Type::CheckerSet, 8}, {Type::DiceSet, 4}}},
      {FestivalMode::Christmas, {{Type::Avatar, 21}, {Type::CheckerSet, 7}, {Type::DiceSet, 5}}},
      {FestivalMode::Spring, {{Type::Avatar, 20}, {Type::CheckerSet, 10}, {Type::DiceSet, 2}}},
      {FestivalMode::Summer, {{Type::Avatar, 24}, {Type::CheckerSet, 11}, {Type::DiceSet, 3}}},
  };
  const std::set<std::pair<Type, int>> kEverySeason = {
      {Type::Sticker, 17}, {Type::Sticker, 18}, {Type::Title, 16}, {Type::Title, 17}};
  // Levels 1 to 50 have a row each, then only 55, 60, 65 and 70, which makes 54 rows.
  std::vector<int> track;
  for (int level = 1; level <= 50; ++level) track.push_back(level);
  for (int level : {55, 60, 65, 70}) track.push_back(level);

  for (const auto& [season, own] : kOwnItems) {
    const std::optional<std::string> text = BattlePassRewardTableText(season);
    ASSERT_TRUE(text) << EnumName(season);
    const std::vector<Row> rows = ReadBattlePassRewardTable(*text);
    // Kept as a vector so that the comparison with the track also catches a repeated or misplaced
    // level. The items go into a set, so a season may pay the same one twice unnoticed.
    std::vector<int> levels;
    std::set<std::pair<Type, int>> items;
    for (const Row& row : rows) {
      levels.push_back(row.level);
      // The cards of a level are named after it.
      EXPECT_EQ(row.id, row.level) << EnumName(season);
      for (const Row::Reward& reward : {row.premium, row.free}) {
        const CollectionItemType kind = KindOf(reward.type);
        if (kind == CollectionItemType::None) {
          EXPECT_GT(reward.id_or_amount, 0) << EnumName(season) << row.id;
          continue;
        }
        items.insert({reward.type, reward.id_or_amount});
        const std::vector<CollectionItem> catalogue = ReadItemCatalogue(kind);
        const auto item = std::ranges::find(catalogue, reward.id_or_amount, &CollectionItem::Id);
        // Ends the test on an unknown id, since the iterator is dereferenced next.
        ASSERT_NE(item, catalogue.end()) << EnumName(season) << " names no item " << reward.id_or_amount;
        EXPECT_EQ(item->UnlockMthd, UnlockMethod::BattlePass) << EnumName(season) << item->Id;
        EXPECT_TRUE(item->FestivalObjectMode == FestivalMode::None || item->FestivalObjectMode == season)
            << EnumName(season) << " pays another season's item " << item->Art;
      }
    }
    EXPECT_EQ(levels, track) << EnumName(season);
    // The sets must be equal: an item missing from the season's table fails as much as one too
    // many.
    std::set<std::pair<Type, int>> expected = own;
    expected.insert(kEverySeason.begin(), kEverySeason.end());
    EXPECT_EQ(items, expected) << EnumName(season);
  }
}

struct MatchCase {
  bool online;
  TableValues::SubGameMode mode;
  bool won;
  WinType type;
  int points;
};

// The kind of win is varied along with the table, so the expected points are whole results, not a
// formula: an online ranked backgammon win pays 18, an offline one 16. A loss pays too, from 3 at
// a custom table to 7 at a normal or ranked one.
TEST(BattlePassPoints, DependOnTheTableAndTheEnd) {
  using enum TableValues::SubGameMode;
  const MatchCase kCases[] = {
      {true, Normal, true, WinType::normal, 12},     {true, Normal, false, WinType::normal, 7},
      {true, Ranked, true, WinType::backgammon, 18}, {true, Ranked, false, WinType::gammon, 7},
      {true, Custom, true, WinType::gammon, 13},     {true, Custom, false, WinType::backgammon, 3},
      {false, Normal, false, WinType::gammon, 5},    {false, Normal, true, WinType::backgammon, 16},
  };
  for (const MatchCase& match : kCases) {
    EXPECT_EQ(BattlePassPointsForMatch(match.online, match.mode, match.won, match.type), match.points)
        << match.online << static_cast<int>(match.mode) << match.won << EnumName(match.type);
  }
}

}  // namespace battle_pass_tables_test
}  // namespace dicehaven
