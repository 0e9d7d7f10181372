// The records of a player's progress: table badges, which rivals send too, the counts of the dice and the ledger of
// achievement rewards. Any text is read as far as it can be, what was read writes back the same, and the next win,
// roll or claim changes it as it should.

#include <tuple>

#include "fuzz/fuzz.h"
#include "meta/progression/achievements/achievement_ledger.h"
#include "meta/progression/board_badges/badge_record.h"
#include "meta/progression/dice_records/dice_table.h"

namespace dicehaven::fuzz {
namespace {

void ReadBadges(std::string_view text) {
  const auto read = [](std::string_view t) { return BadgeRecord::Parse(t, "a test"); };
  const BadgeRecord record = ReadAndWriteBack(
      text, read, [](const BadgeRecord& r) { return r.ToText(); }, "A badge record");
  const BadgeLadder ladder{{{1, 2, 3, 4, 5, 6}, {10}}};
  for (const BadgeEntry& entry : record.entries) {
    Require(record.Find(entry.id) == &entry, "a table has one badge");
    Require(entry.star < kStarsPerLevel, "a level has six stars");
    const BadgeEntry won = WithWin(entry, ladder);
    Require(won.total_wins >= entry.total_wins, "a win adds to the wins");
    if (const auto cap = ladder.CapOf(won.level, won.star)) {
      const BadgeEntry next = WithLevel(WithStar(won, *cap));
      Require(next.star <= kStarsPerLevel && next.level >= won.level, "a star or a level is only ever gained");
    }
  }
}

void ReadDice(std::string_view text) {
  const auto table = ReadAndWriteBack(
      text, DiceTable::Parse, [](const DiceTable& t) { return t.ToString(); }, "A dice table");
  if (!table) return;
  Require(table->Counts().size() == DiceTable::kFaces * DiceTable::kFaces, "a table counts every roll");
  Require(table->Transposed().Transposed().Counts() == table->Counts(), "turning the dice twice changes nothing");
  DiceTable counted = *table;
  Require(counted.Count(3, 5) && !counted.Count(0, 7), "only faces of a die are counted");
  std::ignore = counted.Total();
}

void ReadLedger(std::string_view text) {
  AchievementLedger ledger = AchievementLedger::Parse(text);
  for (const AchievementLedger::Entry& entry : std::vector(ledger.entries())) {
    if (!ledger.HasWaiting(entry.index)) continue;
    Require(ledger.MarkClaimed(entry.index), "a waiting reward can be claimed");
    Require(ledger.HasClaimed(entry.index), "a claimed reward is held as claimed");
  }
  Require(AchievementLedger::Parse(ledger.text()).entries() == ledger.entries(), "claims are kept in the text");
  ledger.Append({7, false});
  Require(AchievementLedger::Parse(ledger.text()).HasWaiting(7), "a new reward waits in the text");
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      "3-12-2-0-4|5-0-0-0-0|3-1-1-1-1",
      "0-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30-31-32-33-34-35",
      "3|True-12|False-12|False-x|True",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  ReadBadges(text);
  ReadDice(text);
  ReadLedger(text);
  return 0;
}

}  // namespace dicehaven::fuzz
