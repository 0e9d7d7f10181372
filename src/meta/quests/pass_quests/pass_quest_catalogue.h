#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/localized_text.h"

namespace dicehaven {

// One quest of the battle pass's day, as assets/catalogues/pass_quests.json gives it. Its `Id` names what it counts,
// and the stored record names the quest by it, so no two share one.
struct BPQBluePrint {
  // 0 hits, 1 doubles, 2 online wins, 3 festival matches, 4 double sixes, 5 matches with a friend, 6 ranked wins,
  // 7 wins against the computer, 8 public chat lines, 9 offers to double.
  int Id = 0;
  // The count that completes it.
  int CapProgress = 1;
  // The battle-pass points it adds once complete, and the figure its row shows.
  int _xp = 0;
  // How long the battle pass waits before it shows the completion.
  float ShowProgressDelay = 0;
  LocalizedText Description;
};

// The list the day's quests are drawn from, in the catalogue's order, read once. Throws when the catalogue is broken.
const std::vector<BPQBluePrint>& PassQuestBluePrints();
// The first blueprint with this `Id`, or none.
const BPQBluePrint* FindPassQuestBluePrint(int id);

// The stored record of the day's quests, "BpQuestData2025Version": the day of the year on which they were drawn, then
// each quest's `Id` and count, joined by '▲', such as "37▲4-0▲7-2▲1-1".
struct PassQuestRecord {
  struct Quest {
    int id = 0;
    int count = 0;
    friend bool operator==(const Quest&, const Quest&) = default;
  };

  int day = 1;
  std::vector<Quest> quests;

  // None for a text that is not of this form: a day that is no day of the year, a quest that is not two numbers
  // joined by '-', a negative count, or no quest at all.
  static std::optional<PassQuestRecord> Parse(std::string_view text);
  std::string ToString() const;

  friend bool operator==(const PassQuestRecord&, const PassQuestRecord&) = default;
};

}  // namespace dicehaven
