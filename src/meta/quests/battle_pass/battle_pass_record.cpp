/*
 * Turns the battle pass's stored text into a level, points and two lists of claimed rewards, and
 * back again. Parse and ToString carry the lists as raw strings; HasClaimed and Claim take them
 * apart through ClaimedIds, and Claim joins them again.
 */
#include "meta/quests/battle_pass/battle_pass_record.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr std::string_view kIdSeparator = "|";
constexpr std::string_view kNoneClaimed = "-1";

// The marker and empty pieces drop out, so "-1" and "" both give no ids, and "-1|3" gives just 3.
std::vector<std::string> ClaimedIds(const std::string& list) {
  std::vector<std::string> ids = SplitSkippingEmpty(list, kIdSeparator);
  std::erase(ids, std::string(kNoneClaimed));
  return ids;
}

// A number of the record, or its default when it is none or out of the pass's range.
int ReadNumber(const std::vector<std::string>& fields, size_t index, int at_most, std::string_view text) {
  // Silent, because Parse has already logged that the record is short.
  if (index >= fields.size()) return 0;
  const std::optional<int> number = ParseInt(fields[index]);
  if (number && *number >= 0 && *number <= at_most) return *number;
  Log::Warning("The battle pass's record \"{}\" holds no good number in field {}: 0 is taken", text, index);
  return 0;
}

}  // namespace

BattlePassRecord BattlePassRecord::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, kSeparator);
  if (fields.size() < 4)
    Log::Warning("The battle pass's record \"{}\" is short: what it lacks takes its default", text);
  BattlePassRecord record;
  record.level = ReadNumber(fields, 0, kBattlePassCapLevel, text);
  // The points stop one below the cap: 99 is read as it stands, while 100 is logged and becomes 0.
  record.progress = ReadNumber(fields, 1, kBattlePassProgressCap - 1, text);
  if (fields.size() > 2) record.claimed_free = fields[2];
  if (fields.size() > 3) record.claimed_premium = fields[3];
  return record;
}

std::string BattlePassRecord::ToString() const {
  return Join({std::to_string(level), std::to_string(progress), claimed_free, claimed_premium}, kSeparator);
}

bool BattlePassRecord::HasClaimed(RewardUnlockType track, int id) const {
  const std::vector<std::string> ids = ClaimedIds(track == RewardUnlockType::Free ? claimed_free : claimed_premium);
  // Whole ids are compared as text, so 1 is not found in "12|3".
  return std::ranges::find(ids, std::to_string(id)) != ids.end();
}

void BattlePassRecord::Claim(RewardUnlockType track, int id) {
  std::vector<std::string> free = ClaimedIds(claimed_free);
  std::vector<std::string> premium = ClaimedIds(claimed_premium);
  // A reference, so that the new id lands in the list joined below; a copy would lose the claim.
  std::vector<std::string>& list = track == RewardUnlockType::Free ? free : premium;
  if (std::ranges::find(list, std::to_string(id)) == list.end()) list.push_back(std::to_string(id));
  claimed_free = Join(free, kIdSeparator);
  claimed_premium = Join(premium, kIdSeparator);
}

}  // namespace dicehaven
