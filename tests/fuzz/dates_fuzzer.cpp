// Any text is some date, which can be stored, read back and counted with.

#include <algorithm>
#include <tuple>

#include "base/date_time.h"
#include "fuzz/fuzz.h"

namespace dicehaven::fuzz {

std::vector<std::string> Seeds() {
  return {"2026-03-04 05:06:07", "2026-03-04T05:06:07Z", "29/02/2024 11:59:59 PM", "9999-12-31 23:59", "1-1-1"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QnDateTime now(2026, 6, 15, 12, 30, 45);
  const QnDateTime date = QnDateTime::Parse(AsText(data, size), now);
  Require((date.DaysBetween(now) < 0) == (now.DaysBetween(date) > 0), "days are counted in one direction");
  std::ignore = date.AddYears(1).AddMonths(-1).AddDays(1).AddSeconds(-1).DayOfYear();

  // Fields are taken as they come; the rest holds only for a day that the calendar has.
  if (date.Year < 1000 || date.Year > 9999 || QnDateTime::FromUnixSeconds(date.ToUnixSeconds()) != date) return 0;
  Require(QnDateTime::Parse(date.ToNewString(), now) == date, "a stored date reads back the same");
  Require(date.AddSeconds(1) > date, "adding time leads to a later date");
  Require(std::max(date, now).Subtract(std::min(date, now)).AsSeconds() >= 0, "no span is negative");
  return 0;
}

}  // namespace dicehaven::fuzz
