// The records of the quests, the battle pass, the mini festivals and the week's figures come from the device and the
// account alike. Any text is refused or read, what was read writes back the same, and what the game then does with a
// record (claim a reward, count a roll, show a rate) works on every record it read.

#include <tuple>

#include "fuzz/fuzz.h"
#include "meta/progression/weekly/weekly_record.h"
#include "meta/quests/battle_pass/battle_pass_record.h"
#include "meta/quests/festivals/mini_festival_record.h"
#include "meta/quests/pass_quests/pass_quest_catalogue.h"
#include "meta/quests/weekly/weekly_progress_record.h"

namespace dicehaven::fuzz {
namespace {

// Parse gives a record here, not an optional, so the limits on level and points must hold even for
// a text that makes no sense.
void ReadBattlePass(std::string_view text) {
  BattlePassRecord record = ReadAndWriteBack(
      text, BattlePassRecord::Parse, [](const BattlePassRecord& r) { return r.ToString(); }, "The battle pass");
  Require(record.level >= 0 && record.level <= kBattlePassCapLevel, "a level lies within the pass");
  Require(record.progress >= 0 && record.progress < kBattlePassProgressCap, "points lie below the next level");
  // The text may already hold a premium claim for 7. The state is therefore noted before the free
  // claim and compared afterwards, not expected to be false.
  const bool had_premium = record.HasClaimed(RewardUnlockType::Premium, 7);
  // The free reward may be claimed already too, so this also covers a repeated claim, which must
  // leave it claimed.
  record.Claim(RewardUnlockType::Free, 7);
  Require(record.HasClaimed(RewardUnlockType::Free, 7), "a claimed reward is held as claimed");
  Require(record.HasClaimed(RewardUnlockType::Premium, 7) == had_premium, "a claim leaves the other track alone");
  // The checks above see the record in memory. Reading its text again shows that the claim was
  // written out as well.
  const BattlePassRecord again = BattlePassRecord::Parse(record.ToString());
  Require(again.HasClaimed(RewardUnlockType::Free, 7), "a claim is kept in the record's text");
}

// A refused text ends the check. A record that was read must have at least one quest, so a text
// without quests has to be refused, not read as an empty day.
void ReadPassQuests(std::string_view text) {
  const auto record = ReadAndWriteBack(
      text, PassQuestRecord::Parse, [](const PassQuestRecord& r) { return r.ToString(); }, "The day's quests");
  if (!record) return;
  Require(PassQuestRecord::Parse(record->ToString()) == record, "the day's quests read back the same");
  Require(!record->quests.empty(), "a day has quests");
}

void ReadWeeklyProgress(std::string_view text) {
  // Parse takes a second argument here, so the lambda binds it and leaves a reader of one
  // argument, which the check further down uses again.
  const auto read = [](std::string_view t) { return WeeklyProgressRecord::Parse(t, "a test"); };
  const WeeklyProgressRecord record = ReadAndWriteBack(
      text, read, [](const WeeklyProgressRecord& r) { return r.ToString(); }, "The week's progress");
  Require(read(record.ToString()) == record, "the week's progress reads back the same");
  Require(record.quests.size() <= weekly_progress::kQuestSlots, "a day has at most a quest a slot");
  for (const WeeklyProgressRecord::Quest& quest : record.quests) {
    // The step's result is ignored, because no value is expected of it: the call just has to get
    // through whatever progress the text held.
    std::ignore = weekly_progress::VideoStep(100, quest.progress);
  }
}

void ReadMiniFestival(std::string_view text) {
  const auto read = [](std::string_view t) { return MiniFestivalRecord::Parse(t, "a test"); };
  const auto record = ReadAndWriteBack(
      text, read, [](const MiniFestivalRecord& r) { return r.ToString(); }, "A mini festival's record");
  if (!record) return;
  Require(read(record->ToString()) == record, "the festival's record reads back the same");
  // Parse must refuse a text that would give None or a negative progress, since either one fails
  // here once a record is returned.
  Require(record->festival != MiniFestival::None && record->progress >= 0, "a record names a festival and its wins");
}

// The panel sets this week against the last, and every match counts its rolls into this week.
void ReadWeek(std::string_view text) {
  const auto record = ReadAndWriteBack(
      text, WeeklyRecord::Parse, [](const WeeklyRecord& r) { return r.ToString(); }, "A week's figures");
  if (!record) return;
  Require(WeeklyRecord::Parse(record->ToString()) == record, "a week reads back the same");
  // Rolls are counted into a copy, as they change the figures, while the record stays as it was
  // read.
  WeeklyRecord week = *record;
  // First a week is set against itself, then an empty week against the one that was read, which
  // tries the rates with nothing played on one side.
  std::ignore = ChangeOfWinRate(week, *record);
  std::ignore = ChangeOfWinRate(WeeklyRecord{}, week);
  std::ignore = WinRateText(week);
  // A double and a mixed roll are counted before the averages are taken, so the averages work on
  // the changed figures.
  CountRoll(week, true, 6, 6);
  CountRoll(week, false, 5, 3);
  std::ignore = AveragePipsText(week.dice);
  std::ignore = AveragePipsText(week.rival_dice);
}

}  // namespace

std::vector<std::string> Seeds() {
  // The last seed carries the limits of a 32-bit int, -2147483648 and 2147483647, and 2147483000,
  // which is 647 short of the upper one, so sums and counts start close to overflow.
  return {
      "12▲40▲1|2|3▲2",
      "70▲99▲-1▲-1",
      "37▲4-0▲7-2▲1-1",
      "140%0-1%0-1-True|1-3-True|2-2-False|3-0-True",
      "0%0%0",
      "Nowruz|7|1-1-0-0",
      "Weekly|4|",
      "12|7|2|0|150|-24|40|310|38|200|9|11|31|22|2|1|0|1|2|0|0|1|1|0|2|1",
      "1|1|0|0|-2147483648|2147483647|1|2147483647|1|2147483000|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0",
  };
}

// Each reader gets the whole text, whatever it was written for, so a seed for one record serves as
// a foreign text for the other four.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  ReadBattlePass(text);
  ReadPassQuests(text);
  ReadWeeklyProgress(text);
  ReadMiniFestival(text);
  ReadWeek(text);
  return 0;
}

}  // namespace dicehaven::fuzz
