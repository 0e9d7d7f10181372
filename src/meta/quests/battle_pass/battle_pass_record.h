#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "values/quest_types.h"

namespace dicehaven {

// The pass's shape: 70 levels of 100 points each.
inline constexpr int kBattlePassCapLevel = 70;
inline constexpr int kBattlePassProgressCap = 100;

// The battle pass's record on this device, one for each season and year: the level, the points towards the next one
// and, for each track, the ids of the rewards claimed, in the order they were claimed. The four fields are joined by
// '▲', the ids by '|', and a track with none claimed is "-1" or empty: level 12 with 40 points, free rewards 1, 2 and
// 3 and premium reward 2 claimed is "12▲40▲1|2|3▲2".
struct BattlePassRecord {
  static constexpr std::string_view kSeparator = "▲";
  static constexpr std::string_view kDefault = "0▲0▲-1▲-1";

  // Whatever of `text` can be read. A missing field, a level or points that are no number or lie beyond the pass,
  // take their defaults with a line in the log; the rest is kept, so that no claimed reward is paid again.
  static BattlePassRecord Parse(std::string_view text);
  std::string ToString() const;

  bool HasClaimed(RewardUnlockType track, int id) const;
  // Adds the id to the track's list unless it is there, and writes both lists anew: a list of none becomes empty.
  void Claim(RewardUnlockType track, int id);

  int level = 0;
  int progress = 0;
  // As stored, so that a save of the level leaves them as they were.
  std::string claimed_free = "-1";
  std::string claimed_premium = "-1";
};

}  // namespace dicehaven
