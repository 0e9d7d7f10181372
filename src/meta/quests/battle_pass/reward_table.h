#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "values/quest_types.h"

namespace dicehaven {

// One row of a season's reward table: what a level pays on each track. Both rewards share the row's id, which is also
// the id of the two cards that show them, and its rarity.
struct BattlePassRewardRow {
  struct Reward {
    BattlePassRewardType type = BattlePassRewardType::Credit;
    int id_or_amount = 0;
    friend bool operator==(const Reward&, const Reward&) = default;
  };

  int id = 0;
  int level = 0;
  Reward premium;
  RewardRarity rarity = RewardRarity::Common;
  Reward free;

  friend bool operator==(const BattlePassRewardRow&, const BattlePassRewardRow&) = default;
};

// A season's reward table, the text resource "BattlePassRewards_" + the season: a header, then one row a line of seven
// comma-separated fields, id, level, premium type, premium id or amount, rarity, free type, free id or amount, such as
// "5,5,Avatar,12,Epic,Credit,150". Types and rarities go by their names, and spaces around a field are allowed. A row
// that is short or does not read is left out with a line in the log; the others are kept.
std::vector<BattlePassRewardRow> ReadBattlePassRewardTable(std::string_view text);

// The table of a season as the game ships it; none, and a line in the log, for a mode that has no table.
std::optional<std::string> BattlePassRewardTableText(FestivalMode season);
std::string BattlePassRewardTableName(FestivalMode season);

}  // namespace dicehaven
