/*
 * Turns the text of a season's reward table into rows, one bad row at a time being dropped rather
 * than the whole table. The season's name picks the file, the file's text is read whole, and each
 * line is then split and checked field by field.
 */
#include "meta/quests/battle_pass/reward_table.h"

#include "base/enum_names.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/table_text.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// The fewest fields a row may have; more are let through and ignored.
constexpr size_t kFields = 7;

// Type and number stand or fall together, so a row never carries half a reward.
std::optional<BattlePassRewardRow::Reward> ReadReward(std::string_view type, std::string_view amount) {
  const std::optional<BattlePassRewardType> kind = ParseEnum<BattlePassRewardType>(Trim(type));
  const std::optional<int> number = ParseInt(amount);
  if (!kind || !number) return std::nullopt;
  return BattlePassRewardRow::Reward{*kind, *number};
}

// "5,5,Avatar,12,Epic,Credit,150" gives id 5 at level 5, avatar 12 for premium, 150 credits for
// free, and Epic for both. One unreadable field loses both tracks of the row.
std::optional<BattlePassRewardRow> ReadRow(const std::string& line) {
  const std::vector<std::string> fields = Split(line, ",");
  if (fields.size() < kFields) return std::nullopt;
  const std::optional<int> id = ParseInt(fields[0]);
  const std::optional<int> level = ParseInt(fields[1]);
  const auto premium = ReadReward(fields[2], fields[3]);
  const std::optional<RewardRarity> rarity = ParseEnum<RewardRarity>(Trim(fields[4]));
  const auto free = ReadReward(fields[5], fields[6]);
  if (!id || !level || !premium || !rarity || !free) return std::nullopt;
  return BattlePassRewardRow{.id = *id, .level = *level, .premium = *premium, .rarity = *rarity, .free = *free};
}

}  // namespace

std::vector<BattlePassRewardRow> ReadBattlePassRewardTable(std::string_view text) {
  std::vector<BattlePassRewardRow> rows;
  // Blank text gives no rows and never reaches the reader.
  if (Trim(text).empty()) return rows;
  for (const std::string& line : DorrikExcelReader::Read(text, {.ignoreHeader = true}).Rows) {
    // The text may end with a line break.
    if (Trim(line).empty()) continue;
    if (std::optional<BattlePassRewardRow> row = ReadRow(line)) {
      rows.push_back(*row);
    } else {
      Log::Warning("A battle pass's reward table has a row that does not read, left out: \"{}\"", line);
    }
  }
  return rows;
}

std::string BattlePassRewardTableName(FestivalMode season) {
  return "BattlePassRewards_" + std::string(EnumName(season));
}

// None means the file could not be read, whereas an empty table comes back as text.
std::optional<std::string> BattlePassRewardTableText(FestivalMode season) {
  const std::string name = BattlePassRewardTableName(season);
  std::optional<std::string> text = ReadFile(DataPath("catalogues/" + name + ".csv"));
  if (!text) Log::Warning("No reward table {}: the battle pass pays no rewards", name);
  return text;
}

}  // namespace dicehaven
