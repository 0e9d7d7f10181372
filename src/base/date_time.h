#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace dicehaven {

// The distance between two dates. Nothing normalises the fields; the totals count 30-day months and 365-day years.
struct QnTimeSpan {
  int Years = 0;
  int Months = 0;
  int Days = 0;
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;

  int AsDays() const;
  int AsHours() const;
  int AsMinutes() const;
  int AsSeconds() const;
  // "05:03:09"; days and above are left out.
  std::string ToQNShortTimeSpanString() const;

  friend bool operator==(const QnTimeSpan&, const QnTimeSpan&) = default;
};

// The date of every date rule: plain calendar fields on the game clock's scale, with no time zone. Dates are stored
// and sent as "yyyy-MM-dd HH:mm:ss".
struct QnDateTime {
  int Year = 1;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  QnDateTime() = default;
  // The month is limited to 1..12 and the day to at least 1; the rest is taken as it comes.
  QnDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // The game clock, which is the device's local time until `UseClock` names another for the rest of the run.
  static QnDateTime Now();
  static void UseClock(QnDateTime (*clock)());
  static QnDateTime DeviceTime();
  static int SecondsUntilTomorrow();

  static QnDateTime FromUnixSeconds(int64_t seconds);
  int64_t ToUnixSeconds() const;

  // Reads `ToNewString` back, and also "dd/MM/yyyy", a shortened time, a closing "Z" and a closing "PM". It never
  // fails: what the text does not say is taken from `now`.
  static QnDateTime Parse(std::string_view text, const QnDateTime& now = Now());
  // Whether the text holds a date and a time of its own.
  static bool IsParsable(std::string_view text);
  std::string ToNewString() const;
  // "2027-01-01": the date as the screens write one, the front of `ToNewString`.
  std::string CalendarDate() const;
  // "9:5:7"
  std::string TimeOfDay() const;
  // The hour and minute as a clock shows them: "9:05", "14:03".
  std::string ClockFace() const;
  static std::string TwoDigit(int number);

  [[nodiscard]] QnDateTime AddSeconds(int amount) const;
  [[nodiscard]] QnDateTime AddMinutes(int amount) const;
  [[nodiscard]] QnDateTime AddHours(int amount) const;
  [[nodiscard]] QnDateTime AddDays(int amount) const;
  // These two cut the day to the new month's length, with February at 28.
  [[nodiscard]] QnDateTime AddMonths(int amount) const;
  [[nodiscard]] QnDateTime AddYears(int amount) const;

  // In days and smaller units. Throws std::domain_error when `earlier` is in fact later: ask `BiggerThan` first.
  QnTimeSpan Subtract(const QnDateTime& earlier) const;
  // Calendar days, negative when `from` is the later date.
  int DaysBetween(const QnDateTime& from) const;
  // 1 to 365. February counts 28 days in every year, and stored day numbers rely on that.
  int DayOfYear() const;
  // Hours are not folded into days.
  static QnTimeSpan ExtractTimeSpanFromSeconds(int seconds);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  bool BiggerThan(const QnDateTime& other) const { return *this > other; }
  // -1, 0 or 1.
  static int CompareDateOnly(const QnDateTime& a, const QnDateTime& b);
  friend auto operator<=>(const QnDateTime&, const QnDateTime&) = default;
};

}  // namespace dicehaven
