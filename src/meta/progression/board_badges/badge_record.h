#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The record of a player's table badges, the same text on the device, in the account and from a rival:
// "3-12-2-0-4|5-0-0-0-0", per table its id, all wins, the wins toward the next star, the level and the stars.
namespace dicehaven {

inline constexpr int kStarsPerLevel = 6;

struct BadgeEntry {
  int id = 0;
  int total_wins = 0;
  int current_win = 0;
  int level = 0;
  int star = 0;

  bool operator==(const BadgeEntry&) const = default;
};

struct BadgeRecord {
  // Skips, with a log line, what is not five numbers of at least 0 with fewer than six stars, and a second entry of
  // a table. `whose` names the record in that line.
  static BadgeRecord Parse(std::string_view text, std::string_view whose);
  std::string ToText() const;

  const BadgeEntry* Find(int id) const;

  std::vector<BadgeEntry> entries;
};

// The wins each star of each level asks for: six numbers per level, from level 0.
struct BadgeLadder {
  // The wins needed for the next star, or nothing once the badge has passed the last level.
  std::optional<int> CapOf(int level, int star) const;
  int Levels() const { return static_cast<int>(star_levels.size()); }

  std::vector<std::vector<int>> star_levels;
};

// One more own win at the table: the total always grows, the count only while a star can still be won.
BadgeEntry WithWin(BadgeEntry badge, const BadgeLadder& ladder);
// A count that reaches the cap becomes one star; what is left over waits for the next win.
BadgeEntry WithStar(BadgeEntry badge, int cap);
// Six stars become the next level.
BadgeEntry WithLevel(BadgeEntry badge);

}  // namespace dicehaven
