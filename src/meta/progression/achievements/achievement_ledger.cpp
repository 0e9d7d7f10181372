/*
 * Keeps the ledger's text and its parsed entries side by side. Parse stores the text whole and
 * lists the items that can be read; lookups use that list, while Append and MarkClaimed change
 * text and list in one call, so the two stay in step.
 */
#include "meta/progression/achievements/achievement_ledger.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr char kSeparator[] = "-";
constexpr char kFlagSeparator = '|';
constexpr char kClaimed[] = "True";
constexpr char kWaiting[] = "False";

// Why an entry cannot be read, or none when it can.
const char* FaultOf(std::string_view item) {
  if (item.empty()) return "it is empty";
  const size_t bar = item.find(kFlagSeparator);
  if (bar == item.npos) return "it has no '|'";
  // Everything after the first bar is the flag, so "3|True|x" is refused for its flag "True|x".
  const std::string_view flag = item.substr(bar + 1);
  if (flag != kClaimed && flag != kWaiting) return "its flag is neither True nor False";
  const auto index = ParseInt(item.substr(0, bar));
  // Only the ledger's own spelling, so that the entry a claim looks for is the one that was read.
  if (!index || std::to_string(*index) != item.substr(0, bar)) return "its index is not a number";
  return nullptr;
}

}  // namespace

std::optional<std::string> ReplaceFirstItem(std::string_view list, std::string_view old, std::string_view replacement,
                                            std::string_view separator) {
  std::vector<std::string> items = Split(list, separator);
  // Whole items are compared, so "2|False" is not found inside "12|False".
  const auto first = std::ranges::find(items, old);
  if (first == items.end()) return std::nullopt;
  *first = replacement;
  return Join(items, separator);
}

AchievementLedger AchievementLedger::Parse(std::string_view text) {
  AchievementLedger ledger;
  ledger.text_ = text;
  if (text.empty()) return ledger;
  for (const std::string& item : Split(text, kSeparator)) {
    if (const char* fault = FaultOf(item)) {
      Log::Warning("The reward ledger's entry \"{}\" is skipped: {}", item, fault);
      continue;
    }
    const size_t bar = item.find(kFlagSeparator);
    // FaultOf has parsed the same digits, so the number is there, and a flag other than True can
    // only be False.
    ledger.entries_.push_back({*ParseInt(item.substr(0, bar)), item.substr(bar + 1) == kClaimed});
  }
  return ledger;
}

std::string AchievementLedger::EntryText(const Entry& entry) {
  return std::to_string(entry.index) + kFlagSeparator + (entry.claimed ? kClaimed : kWaiting);
}

bool AchievementLedger::Holds(int index) const {
  return std::ranges::any_of(entries_, [index](const Entry& entry) { return entry.index == index; });
}

bool AchievementLedger::Has(const Entry& wanted) const { return std::ranges::find(entries_, wanted) != entries_.end(); }

void AchievementLedger::Append(const Entry& entry) {
  // The separator goes between items: an empty ledger becomes "12|False", and "3|True" becomes
  // "3|True-12|False".
  if (!text_.empty()) text_ += kSeparator;
  text_ += EntryText(entry);
  entries_.push_back(entry);
}

bool AchievementLedger::MarkClaimed(int index) {
  const Entry waiting{index, false};
  const auto replaced = ReplaceFirstItem(text_, EntryText(waiting), EntryText({index, true}), kSeparator);
  if (!replaced) return false;
  text_ = *replaced;
  // The item just replaced had the ledger's own spelling, so it was read into the entries too, and
  // the first match here is that same item.
  std::ranges::find(entries_, waiting)->claimed = true;
  return true;
}

}  // namespace dicehaven
