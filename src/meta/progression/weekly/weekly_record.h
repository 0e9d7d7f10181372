#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/die.h"

// One week of the player's matches as the device keeps it, and the figures the panel draws from it.
namespace dicehaven {

// Rolls and the pips they showed.
struct DiceTally {
  int count = 0;
  int sum = 0;
  friend bool operator==(const DiceTally&, const DiceTally&) = default;
};

struct WeeklyRecord {
  static constexpr int kFieldCount = 26;

  int played = 0, won = 0, gammons = 0, backgammons = 0;
  // Net coins and rating points, either way.
  int coins = 0, rating = 0;
  DiceTally dice, rival_dice;
  // Checkers hit by the player, and the player's hit by the rivals.
  int kills = 0, deaths = 0;
  // Pips of dice that no move could use.
  int lost_pips = 0, rival_lost_pips = 0;
  // Doubles by face, ones first.
  std::array<int, kDieFaces> doubles{}, rival_doubles{};

  // 26 integers joined by '|'. Nothing for any other text.
  static std::optional<WeeklyRecord> Parse(std::string_view text);
  std::string ToString() const;

  friend bool operator==(const WeeklyRecord&, const WeeklyRecord&) = default;
};

// Adds to a count of the week, which stops at the ends of an int: a stored week may hold any count.
void AddTo(int& count, int64_t amount);

// A roll of either side: both dice, and on a double the two extra moves too.
void CountRoll(WeeklyRecord& record, bool own, int first, int second);

// Whole percent of games won; 0 without games.
int WinRate(const WeeklyRecord& record);
// "77%", and "0%" without games.
std::string WinRateText(const WeeklyRecord& record);

// How this week's win rate stands against last week's.
struct RateChange {
  int points = 0;
  // 1 higher, 0 the same, -1 lower.
  int trend = 0;
  std::string text;
};
// The change in points, signed as a change is: "+50%", "-10%", "0%".
RateChange ChangeOfWinRate(const WeeklyRecord& now, const WeeklyRecord& before);

// Pips per roll cut to hundredths, always two of them, so that the two sides read alike: "8.16", "7.50", "0.00".
std::string AveragePipsText(const DiceTally& dice);

// Days 1 to 6 are week 0, 7 to 13 week 1, and so on; the year plays no part.
constexpr int WeekOfDay(int day_of_year) { return day_of_year / 7; }

// The last-week panel opens by itself at most once in eight days. A day stored above today was stored last year.
bool IsLastWeekDue(std::optional<int> last_shown_day, int today);

}  // namespace dicehaven
