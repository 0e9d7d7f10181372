/*
 * Chooses an offer from the player's wins and membership, and does the arithmetic of the
 * countdown. Everything here works on values passed in and keeps no state, so the caller supplies
 * the backend's time and stores the result. `BaseHours` turns the weekday into the start for
 * `TimeLeftAt`, `OneSecondLess` moves that time on, and `Digits` splits it for display.
 */
#include "meta/shop/special_offer_rules.h"

namespace dicehaven::special_offer {
namespace {

// Each table row holds from the wins of the row before it, up to and including its own.
struct WinsRow {
  int up_to;
  int offer;
};

// So 10 wins give 504, 11 give 500, 300 give 503, and 301 fall through to the value beyond the
// table.
constexpr WinsRow kWithoutPlus[] = {{10, 504}, {50, 500}, {100, 501}, {200, 502}, {300, 503}};
constexpr int kWithoutPlusBeyond = 504;
constexpr WinsRow kPlusEndingSoon[] = {{200, 504}, {300, 503}};
constexpr int kPlusEndingSoonBeyond = 504;

constexpr int kPlusAboutToEnd = 7;
constexpr int kPlusForLong = 30;
constexpr int kPlusNearlyOver = 502;

template <size_t Rows>
int ByWins(const WinsRow (&table)[Rows], int beyond, int wins) {
  // The first row that fits wins, so the rows must stand in rising order of `up_to`.
  for (const WinsRow& row : table) {
    if (wins <= row.up_to) return row.offer;
  }
  return beyond;
}

// C++ division rounds toward zero, which would put the last second of 1969 on day 0. Taking one
// off when there is a negative remainder gives day -1. The divisor must be positive.
int64_t FloorDivide(int64_t value, int64_t divisor) { return value / divisor - (value % divisor < 0); }

}  // namespace

int Recommended(const Standing& player) {
  if (!player.plus) return ByWins(kWithoutPlus, kWithoutPlusBeyond, player.online_wins);
  if (!player.plus_days_left) return 0;
  const int days = *player.plus_days_left;
  // Wins do not count here, and an expiry already passed, being negative, lands here too.
  if (days < kPlusAboutToEnd) return kPlusNearlyOver;
  if (days < kPlusForLong) return ByWins(kPlusEndingSoon, kPlusEndingSoonBeyond, player.online_wins);
  return 0;
}

int OfferToShow(int recommended, int largest_card_id, std::optional<int> last_offer_taken) {
  // With 504 as the largest card and 504 already taken, the answer is 505; if 503 was taken, it
  // stays 504.
  const bool had_the_last = recommended >= largest_card_id && last_offer_taken == recommended;
  return had_the_last ? recommended + 1 : recommended;
}

// 1 January 1970 was a Thursday.
WeekDay DayOfWeek(const QnDateTime& date) {
  constexpr int64_t kDay = 24 * 60 * 60;
  // Day 0 gives 4, Thursday. Day -5 gives -1, which the next line lifts to 6, Saturday.
  const int64_t weekday = (FloorDivide(date.ToUnixSeconds(), kDay) + 4) % 7;
  return static_cast<WeekDay>(weekday < 0 ? weekday + 7 : weekday);
}

std::optional<int> BaseHours(WeekDay day) {
  if (day == WeekDay::Thursday) return 48;
  if (day == WeekDay::Friday) return 24;
  return std::nullopt;
}

TimeLeft TimeLeftAt(int base_hours, const QnDateTime& backend_time) {
  // The two bases join at midnight: Thursday 23:59:59 leaves 25:00:00, and Friday 00:00:00 leaves
  // 24:59:59.
  return {base_hours - backend_time.Hour, 59 - backend_time.Minute, 59 - backend_time.Second};
}

std::optional<TimeLeft> OneSecondLess(const TimeLeft& left) {
  // A field at zero borrows from the next larger one, so 1:00:00 becomes 0:59:59.
  if (left.seconds > 0) return TimeLeft{left.hours, left.minutes, left.seconds - 1};
  if (left.minutes > 0) return TimeLeft{left.hours, left.minutes - 1, 59};
  if (left.hours > 0) return TimeLeft{left.hours - 1, 59, 59};
  return std::nullopt;
}

std::array<int, 6> Digits(const TimeLeft& left) {
  const auto tens = [](int value) { return value / 10 % 10; };
  const auto units = [](int value) { return value % 10; };
  return {tens(left.hours),    units(left.hours),  tens(left.minutes),
          units(left.minutes), tens(left.seconds), units(left.seconds)};
}

}  // namespace dicehaven::special_offer
