/*
 * Converts a badge record between its text and its entries, and carries wins into stars and stars
 * into levels. The three `With` functions keep no state: each takes a badge by value and returns
 * the next one. A badge may hold six stars between `WithStar` and `WithLevel`, a value that
 * parsing refuses.
 */
#include "meta/progression/board_badges/badge_record.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

std::optional<BadgeEntry> ParseEntry(std::string_view text) {
  const auto fields = Split(text, "-");
  if (fields.size() != 5) return std::nullopt;
  int numbers[5];
  for (size_t index = 0; index < fields.size(); ++index) {
    const auto number = ParseInt(fields[index]);
    if (!number || *number < 0) return std::nullopt;
    numbers[index] = *number;
  }
  if (numbers[4] >= kStarsPerLevel) return std::nullopt;
  return BadgeEntry{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

}  // namespace

BadgeRecord BadgeRecord::Parse(std::string_view text, std::string_view whose) {
  BadgeRecord record;
  for (const std::string& token : SplitSkippingEmpty(text, "|")) {
    const auto entry = ParseEntry(token);
    if (!entry) {
      Log::Warning("Skipping the table badge \"{}\" of {}", token, whose);
    } else if (record.Find(entry->id)) {
      // The first entry of a table wins, since `Find` sees those already kept.
      Log::Warning("Skipping a second table badge \"{}\" of {}", token, whose);
    } else {
      record.entries.push_back(*entry);
    }
  }
  return record;
}

std::string BadgeRecord::ToText() const {
  std::vector<std::string> tokens;
  for (const BadgeEntry& entry : entries) {
    tokens.push_back(
        fmt::format("{}-{}-{}-{}-{}", entry.id, entry.total_wins, entry.current_win, entry.level, entry.star));
  }
  return Join(tokens, "|");
}

// The pointer leads into `entries`, so adding an entry may invalidate it.
const BadgeEntry* BadgeRecord::Find(int id) const {
  const auto found = std::ranges::find(entries, id, &BadgeEntry::id);
  return found == entries.end() ? nullptr : &*found;
}

std::optional<int> BadgeLadder::CapOf(int level, int star) const {
  if (level < 0 || level >= Levels()) return std::nullopt;
  const auto& stars = star_levels[static_cast<size_t>(level)];
  // An empty level would give the clamp below an upper bound of -1, under its lower bound, which
  // is undefined.
  if (stars.empty()) return std::nullopt;
  // A level that names fewer than six thresholds asks its last one for the stars beyond.
  return stars[static_cast<size_t>(std::clamp(star, 0, static_cast<int>(stars.size()) - 1))];
}

BadgeEntry WithWin(BadgeEntry badge, const BadgeLadder& ladder) {
  ++badge.total_wins;
  if (ladder.CapOf(badge.level, badge.star)) ++badge.current_win;
  return badge;
}

// Gives at most one star a call: with a cap of 5, a count of 12 becomes 7.
BadgeEntry WithStar(BadgeEntry badge, int cap) {
  if (badge.current_win < cap) return badge;
  badge.current_win -= cap;
  ++badge.star;
  return badge;
}

// The count toward the next star carries over unchanged, and `level` may pass the ladder's end,
// where `CapOf` returns nothing.
BadgeEntry WithLevel(BadgeEntry badge) {
  if (badge.star < kStarsPerLevel) return badge;
  badge.star -= kStarsPerLevel;
  ++badge.level;
  return badge;
}

}  // namespace dicehaven
