/*
 * Converts the collection's records between their stored text and typed values. Numeric records go
 * through ParseNumbers, which wants an exact count of fields. Lists of pairs are split on "|"
 * first and lose only their broken records, while a broken single record gives no value at all.
 * IdList instead keeps its parts as text.
 */
#include "values/collection_records.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// Exactly kCount numbers, none of them negative.
template <size_t kCount>
std::optional<std::array<int, kCount>> ParseNumbers(std::string_view text, std::string_view separator) {
  const std::vector<std::string> fields = Split(text, separator);
  if (fields.size() != kCount) return std::nullopt;
  std::array<int, kCount> numbers;
  for (size_t i = 0; i < kCount; ++i) {
    // Unreadable and negative fields both end up negative here, so one test rejects them: "3.x"
    // fails as a whole.
    numbers[i] = ParseInt(fields[i]).value_or(-1);
    if (numbers[i] < 0) return std::nullopt;
  }
  return numbers;
}

std::vector<std::array<int, 2>> ParsePairs(std::string_view text, std::string_view separator, std::string_view what) {
  std::vector<std::array<int, 2>> pairs;
  for (const std::string& record : SplitSkippingEmpty(text, "|")) {
    if (const auto pair = ParseNumbers<2>(record, separator)) {
      pairs.push_back(*pair);
    } else {
      Log::Warning("Skipped the unreadable {} record \"{}\"", what, record);
    }
  }
  return pairs;
}

}  // namespace

IdList::IdList(std::string_view text) : parts_(Split(text, "-")) {}

// Compares text, not numbers: a stored "07" is not found for id 7, and Add would then append "7".
bool IdList::Contains(int id) const { return std::ranges::count(parts_, std::to_string(id)) > 0; }

void IdList::Add(int id) {
  if (!Contains(id)) parts_.push_back(std::to_string(id));
}

std::string IdList::ToString() const { return Join(parts_, "-"); }

ProgressRecord ProgressRecord::Parse(std::string_view text) {
  ProgressRecord progress;
  // emplace leaves an existing entry alone, so the first record counts: "3.5|3.9" gives 5 for item
  // 3. The map also sorts, so ToString writes ascending ids whatever order was read.
  for (const auto [id, amount] : ParsePairs(text, ".", "progress")) progress.amounts.emplace(id, amount);
  return progress;
}

std::string ProgressRecord::ToString() const {
  std::vector<std::string> records;
  for (const auto& [id, amount] : amounts) records.push_back(fmt::format("{}.{}", id, amount));
  return Join(records, "|");
}

int ProgressRecord::AmountOf(int id) const {
  const auto found = amounts.find(id);
  return found == amounts.end() ? 0 : found->second;
}

std::optional<ChosenItems> ChosenItems::Parse(std::string_view text) {
  // "12-0-3" has three fields and is refused rather than padded with a zero.
  const auto ids = ParseNumbers<4>(text, "-");
  if (!ids) return std::nullopt;
  const auto [avatar, checker_set, title, dice_set] = *ids;
  return ChosenItems{avatar, checker_set, title, dice_set};
}

std::string ChosenItems::ToString() const { return fmt::format("{}-{}-{}-{}", avatar, checker_set, title, dice_set); }

std::optional<StickerMessage> StickerMessage::Parse(std::string_view text) {
  const std::vector<std::string> fields = Split(text, "-");
  // Later fields are not looked at, so a sender that itself contains "-" does not disturb the two
  // in front.
  if (fields.size() < 2) return std::nullopt;
  const auto id = ParseInt(fields[0]);
  const auto golden = ParseBool(fields[1]);
  if (!id || !golden) return std::nullopt;
  return StickerMessage{*id, *golden, {}};
}

std::string StickerMessage::ToString() const { return fmt::format("{}-{}-{}", id, BoolText(golden), sender); }

OwnedSkins OwnedSkins::Parse(std::string_view text) {
  OwnedSkins owned;
  // Going through Add drops repeated skins and keeps the place of the first.
  for (const auto [board_id, skin_id] : ParsePairs(text, "-", "board skin")) owned.Add({board_id, skin_id});
  return owned;
}

std::string OwnedSkins::ToString() const {
  std::vector<std::string> records;
  for (const TableSkin skin : skins) records.push_back(fmt::format("{}-{}", skin.board_id, skin.skin_id));
  return Join(records, "|");
}

void OwnedSkins::Add(TableSkin skin) {
  if (std::ranges::count(skins, skin) == 0) skins.push_back(skin);
}

}  // namespace dicehaven
