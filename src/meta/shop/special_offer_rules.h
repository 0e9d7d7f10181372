#pragma once

#include <array>
#include <optional>

#include "base/date_time.h"

// The weekend offer's rules, on plain values: which offer suits the player, and how long it lasts by the backend's
// clock.
namespace dicehaven::special_offer {

// What the recommendation reads of the player.
struct Standing {
  int online_wins = 0;
  bool plus = false;
  // Calendar days from today to the membership's expiry, negative once it has passed; nothing without an expiry.
  std::optional<int> plus_days_left;
};

// The product id of the offer for the player, 0 for none. Plus members whose membership runs a month or more, and
// those with no expiry at all, get none.
int Recommended(const Standing& player);

// The offer to show for the recommended one: the same, unless it is the last of the cards and `last_offer_taken` names
// it, when it is the id after it (which no card may have; the panel then shows the first card).
int OfferToShow(int recommended, int largest_card_id, std::optional<int> last_offer_taken);

enum class WeekDay { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
WeekDay DayOfWeek(const QnDateTime& date);

struct TimeLeft {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  friend bool operator==(const TimeLeft&, const TimeLeft&) = default;
};

// The hours on which the countdown is built: 48 on a Thursday, 24 on a Friday, none on the days without an offer.
std::optional<int> BaseHours(WeekDay day);

// The countdown at the backend's time of day. It runs an hour past the end of Friday: from Friday 23:30:00 it reads
// 01:29:59, and it reaches zero at 00:59:59 on Saturday.
TimeLeft TimeLeftAt(int base_hours, const QnDateTime& backend_time);

// One second on; nothing once every field is zero.
std::optional<TimeLeft> OneSecondLess(const TimeLeft& left);

// The tens and units of the hours, minutes and seconds. Hours past 99 show their last two digits.
std::array<int, 6> Digits(const TimeLeft& left);

}  // namespace dicehaven::special_offer
