/*
 * Checks the reward ledger, a text of entries such as "3|True-12|False" that records for each
 * achievement whether its reward was claimed. Parsing, appending and claiming must leave
 * unreadable parts of the text as they were. The item replacement of the battle pass, which works
 * on the same kind of dashed text, is tested as well.
 */
#include "meta/progression/achievements/achievement_ledger.h"

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/text.h"
#include "meta/quests/battle_pass_service.h"

namespace dicehaven {
namespace achievement_ledger_test {

using Entry = AchievementLedger::Entry;
using ::testing::ElementsAre;

// Counts the log's lines about the ledger while it lives.
class LedgerLog {
 public:
  // The former state and handler are remembered before logging is switched on. The handler points
  // at this object, so the destructor has to put the old one back.
  LedgerLog()
      : was_enabled_(Log::IsEnabled()),
        outer_(
            Log::SetHandler([this](LogLevel, std::string_view line) { lines_ += Contains(line, "reward ledger"); })) {
    Log::SetEnabled(true);
  }
  ~LedgerLog() {
    Log::SetHandler(outer_);
    Log::SetEnabled(was_enabled_);
  }
  int lines() const { return lines_; }

 private:
  bool was_enabled_;
  LogHandler outer_;
  int lines_ = 0;
};

TEST(AchievementLedger, ReadsEachEntryInOrderAndSkipsWhatItCannotReadWithALogLine) {
  struct Case {
    const char* text;
    std::vector<Entry> entries;
    int skipped;
  };
  // Dashes only separate, so "-7|False-" is an empty item, entry 7 and another empty item: one
  // entry and two skipped. The flag's spelling is exact, and "07" is refused for its leading zero.
  // An empty text counts as no items, so nothing is logged.
  const Case cases[] = {
      {"", {}, 0},
      {"3|True-12|False-40|False", {{3, true}, {12, false}, {40, false}}, 0},
      {"3|True--12|False", {{3, true}, {12, false}}, 1},
      {"-7|False-", {{7, false}}, 2},
      {"3-4|Yes-5|false-x|True-07|True-|True-6|True", {{6, true}}, 6},
      {"7|False-7|True", {{7, false}, {7, true}}, 0},
  };
  for (const Case& c : cases) {
    const LedgerLog log;
    const auto ledger = AchievementLedger::Parse(c.text);
    EXPECT_EQ(ledger.entries(), c.entries) << c.text;
    EXPECT_EQ(log.lines(), c.skipped) << c.text;
    EXPECT_EQ(ledger.text(), c.text);
  }
}

TEST(AchievementLedger, AppendsAtTheEndAndKeepsWhatItCouldNotRead) {
  // The first entry gets no dash before it, and a repeated index is kept as a further entry.
  auto ledger = AchievementLedger::Parse("");
  ledger.Append({1, false});
  ledger.Append({2, false});
  EXPECT_EQ(ledger.text(), "1|False-2|False");

  auto odd = AchievementLedger::Parse("9|Maybe");
  odd.Append({5, true});
  odd.Append({5, false});
  EXPECT_EQ(odd.text(), "9|Maybe-5|True-5|False");
  EXPECT_THAT(odd.entries(), ElementsAre(Entry{5, true}, Entry{5, false}));
}

TEST(AchievementLedger, AClaimMarksTheFirstWaitingEntryInItsPlace) {
  auto ledger = AchievementLedger::Parse("3|True-12|False-x-12|False");
  // Entry 3 is already claimed and 5 is absent, so neither claim changes anything. Index 12 stands
  // twice, and after one claim it counts as both claimed and waiting.
  EXPECT_FALSE(ledger.MarkClaimed(3));
  EXPECT_FALSE(ledger.MarkClaimed(5));
  EXPECT_TRUE(ledger.MarkClaimed(12));
  EXPECT_EQ(ledger.text(), "3|True-12|True-x-12|False");
  EXPECT_TRUE(ledger.HasClaimed(12));
  EXPECT_TRUE(ledger.HasWaiting(12));
  EXPECT_TRUE(ledger.MarkClaimed(12));
  EXPECT_EQ(ledger.text(), "3|True-12|True-x-12|True");
  EXPECT_FALSE(ledger.HasWaiting(12));
  EXPECT_TRUE(ledger.Holds(3));
  EXPECT_FALSE(ledger.Holds(5));
}

TEST(ReplaceRewardString, ReplacesTheFirstEqualItemOrGivesNone) {
  EXPECT_EQ(BattlePassService::ReplaceRewardString("3|True-7|False", "7|False", "7|True"), "3|True-7|True");
  EXPECT_EQ(BattlePassService::ReplaceRewardString("a-b-a", "a", "c"), "c-b-a");
  EXPECT_EQ(BattlePassService::ReplaceRewardString("a--b", "", "c"), "a-c-b");
  // Whole items are compared, so "a" does not match the beginning of "ab".
  EXPECT_EQ(BattlePassService::ReplaceRewardString("ab-b", "a", "c"), std::nullopt);
  EXPECT_EQ(BattlePassService::ReplaceRewardString("", "a", "c"), std::nullopt);
}

}  // namespace achievement_ledger_test
}  // namespace dicehaven
