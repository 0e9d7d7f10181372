#pragma once

#include <optional>
#include <string>

#include "meta/quests/battle_pass/battle_pass_record.h"

namespace dicehaven {

// Where the battle pass of the calendar's seasons keeps its record on this device, and how the record shows on the
// rewards. Records of other seasons and years stay as they are.
class BPservice2025 {
 public:
  // "BP_" + season + "_" + year, such as "BP_Fall_2025"; empty without a battle pass of Fall, Christmas, Spring or
  // Summer. The year is the game clock's when the pass was made: a Christmas played past midnight into January keeps
  // its December record.
  static std::string GetCurrentYearBpPrefsKey();
  static std::string GetSampleSavedString() { return std::string(BattlePassRecord::kDefault); }

  // The record under the key, or the default one.
  static BattlePassRecord CurrentRecord();
  // Does nothing without a key.
  static void Store(const BattlePassRecord& record);

  // Applies the stored record to the rewards: each is claimable, claimed or not reached yet, and one of an item the
  // player owns already stands in for it with boxes or tickets. Without a stored record, nothing.
  static void LoadCurrentYearRewardProgress();

  // The year of the key, fixed as the pass is made.
  static void FixSeasonYear(int year);
  static std::optional<int> SeasonYear();

  // The records of the pass before this one, which nothing reads any more.
  static void DeleteOlderRecords();
};

}  // namespace dicehaven
