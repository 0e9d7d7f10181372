/*
 * Reads, writes and reckons with calendar dates. Shifts by seconds up to days go through a count
 * of seconds since 1970 and back, which normalises the fields, while shifts by months and years
 * work on the calendar fields and cut the day to fit. Parsing first tries for a whole date and
 * time, then gathers what single fields it can and fills the rest from the date it was given. The
 * current time comes from a clock that can be replaced for the run.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "base/numbers.h"
#include "base/per_run.h"
#include "base/text.h"

namespace dicehaven {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
constexpr std::array kMonthDayCaps{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The closing words that put a time after noon.
constexpr std::array<std::string_view, 4> kTimeSignatures{"PM", "pm", "ب.ظ", "م"};

struct ClockOfRun {
  QnDateTime (*read)() = &QnDateTime::DeviceTime;
};

// Dates come from stored and remote texts, so sums are made wide and then limited.
int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// C++ division rounds towards zero; this rounds down, so that one month before January lands in
// the year before: -1 by 12 gives -1, not 0. The divisor must be positive.
int64_t FloorDivide(int64_t value, int64_t divisor) { return value / divisor - (value % divisor < 0); }

// Leap days in the years before `year`, by the Gregorian rule. Only differences between two
// results matter.
int64_t LeapDaysBefore(int64_t year) {
  return FloorDivide(year - 1, 4) - FloorDivide(year - 1, 100) + FloorDivide(year - 1, 400);
}

int64_t DaysBeforeMonth(int month) {
  return std::accumulate(kMonthDayCaps.begin(), kMonthDayCaps.begin() + std::clamp(month, 1, 12) - 1, 0);
}

// Days since 1 January 1970.
int64_t DayNumber(const QnDateTime& date) {
  // From March on, the year's own leap day has passed, so the count runs to the next year. 1 March
  // 2024: 54 * 365 + 14 leap days + 59 + 0 = 19783.
  const int64_t year = date.Year;
  const int64_t leap_days = LeapDaysBefore(date.Month > 2 ? year + 1 : year) - LeapDaysBefore(1970);
  return (year - 1970) * 365 + leap_days + DaysBeforeMonth(date.Month) + date.Day - 1;
}

QnDateTime FromCalendar(const std::tm& time) {
  return {Saturated(time.tm_year + 1900LL), time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

// A shift of nothing returns the date untouched, even one whose day lies past its month's end; any
// other shift normalises it.
QnDateTime Shifted(const QnDateTime& date, int64_t seconds) {
  return seconds == 0 ? date : QnDateTime::FromUnixSeconds(date.ToUnixSeconds() + seconds);
}

QnDateTime InMonth(const QnDateTime& date, int64_t months_later) {
  // Months are counted from 0 here, so that whole years divide out. 31 January and one month:
  // offset 1, year unchanged, month 2, day cut to 28.
  const int64_t offset = months_later + date.Month - 1;
  const int64_t years = FloorDivide(offset, 12);
  const int month = static_cast<int>(offset - years * 12) + 1;
  const int day = std::min(date.Day, kMonthDayCaps[month - 1]);
  return {Saturated(date.Year + years), month, day, date.Hour, date.Minute, date.Second};
}

int64_t TotalDays(const QnTimeSpan& span) { return span.Years * 365LL + span.Months * 30LL + span.Days; }
int64_t TotalHours(const QnTimeSpan& span) { return TotalDays(span) * 24 + span.Hours; }
int64_t TotalMinutes(const QnTimeSpan& span) { return TotalHours(span) * 60 + span.Minutes; }

// The word's fields between '/' or '-', or none unless there are exactly `count`.
std::vector<std::string> DateFields(std::string_view word, size_t count) {
  // The separators are tried in turn, so a word that mixes them does not split into three fields.
  for (const std::string_view separator : {"/", "-"}) {
    if (auto fields = Split(word, separator); fields.size() == count) return fields;
  }
  return {};
}

std::optional<QnDateTime> ParseDateAndTime(std::string_view text, const QnDateTime& now) {
  if (text.ends_with(' ')) text.remove_suffix(1);
  const auto words = Split(text, " ");
  if (words.size() < 2) return std::nullopt;

  auto fields = DateFields(words[0], 3);
  const auto time = Split(words[1], ":");
  if (fields.empty() || time.size() > 3) return std::nullopt;
  // The year is the field of four characters: "05/03/2027" becomes 2027, 03, 05. This must come
  // before the time is appended, while the date's fields stand alone.
  if (fields[0].size() != 4) std::swap(fields[0], fields[2]);
  fields.insert(fields.end(), time.begin(), time.end());
  // The "Z" goes so that the seconds read as a number; no zone shift is made, as dates here carry
  // no zone.
  if (time.size() == 3 && (time[2].ends_with('Z') || time[2].ends_with('z'))) fields.back().pop_back();

  // Minutes and seconds start from `now`, and stay so when the time is shortened: "14" sets just
  // the hour.
  std::array numbers{0, 0, 0, 0, now.Minute, now.Second};
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto number = ParseInt(fields[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  auto date = std::make_from_tuple<QnDateTime>(numbers);
  // Hours from 12 up are left alone, so "12:30 PM" stays 12:30 while "3:05 PM" becomes 15:05.
  if (date.Hour < 12 && std::ranges::count(kTimeSignatures, words.back()) > 0) date.Hour += 12;
  return date;
}

// A number in the first word of the given length, when that word is a date of `count` fields.
std::optional<int> Salvage(const std::vector<std::string>& words, size_t length, size_t count, size_t field) {
  const auto word = std::ranges::find(words, length, &std::string::size);
  if (words.size() < 2 || word == words.end()) return std::nullopt;
  auto fields = DateFields(*word, count);
  // Puts a year written last in front, so that `field` means year, month, day in either order.
  if (fields.size() == 3 && fields[2].size() == 4) std::swap(fields[0], fields[2]);
  return fields.empty() ? std::nullopt : ParseInt(fields[field]);
}

}  // namespace

int QnTimeSpan::AsDays() const { return Saturated(TotalDays(*this)); }
int QnTimeSpan::AsHours() const { return Saturated(TotalHours(*this)); }
int QnTimeSpan::AsMinutes() const { return Saturated(TotalMinutes(*this)); }
int QnTimeSpan::AsSeconds() const { return Saturated(TotalMinutes(*this) * 60 + Seconds); }

std::string QnTimeSpan::ToQNShortTimeSpanString() const {
  return fmt::format("{:02}:{:02}:{:02}", Hours, Minutes, Seconds);
}

QnDateTime::QnDateTime(int year, int month, int day, int hour, int minute, int second)
    : Year(year), Month(std::clamp(month, 1, 12)), Day(std::max(day, 1)), Hour(hour), Minute(minute), Second(second) {}

QnDateTime QnDateTime::Now() { return PerRun<ClockOfRun>().read(); }
void QnDateTime::UseClock(QnDateTime (*clock)()) { PerRun<ClockOfRun>().read = clock; }

QnDateTime QnDateTime::DeviceTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return FromCalendar(local);
}

int QnDateTime::SecondsUntilTomorrow() {
  const QnDateTime now = Now();
  // Counts to the last second of the day: 86399 at midnight and 0 at 23:59:59.
  return static_cast<int>(kDay - 1 - now.Hour * kHour - now.Minute * kMinute - now.Second);
}

QnDateTime QnDateTime::FromUnixSeconds(int64_t seconds) {
  const std::time_t time = seconds;
  std::tm utc{};
  // A moment the calendar cannot hold makes `gmtime_r` return null, and the result is then the
  // default date, 1 January of year 1.
  return gmtime_r(&time, &utc) ? FromCalendar(utc) : QnDateTime();
}

int64_t QnDateTime::ToUnixSeconds() const { return DayNumber(*this) * kDay + Hour * kHour + Minute * kMinute + Second; }

QnDateTime QnDateTime::Parse(std::string_view text, const QnDateTime& now) {
  if (const auto whole = ParseDateAndTime(text, now)) return *whole;

  const auto words = Split(text, " ");
  const int year = Salvage(words, 10, 3, 0).value_or(now.Year);
  // A full date of ten characters comes first; failing that, a word such as "2027-03" still gives
  // its month.
  const int month = Salvage(words, 10, 3, 1).value_or(Salvage(words, 7, 2, 1).value_or(now.Month));
  const int day = Salvage(words, 10, 3, 2).value_or(now.Day);
  return {year, month, day, now.Hour, now.Minute, now.Second};
}

bool QnDateTime::IsParsable(std::string_view text) { return ParseDateAndTime(text, {}).has_value(); }

std::string QnDateTime::ToNewString() const {
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", Year, Month, Day, Hour, Minute, Second);
}

std::string QnDateTime::CalendarDate() const { return fmt::format("{}-{:02}-{:02}", Year, Month, Day); }

std::string QnDateTime::TimeOfDay() const { return fmt::format("{}:{}:{}", Hour, Minute, Second); }
std::string QnDateTime::ClockFace() const { return fmt::format("{}:{:02}", Hour, Minute); }
std::string QnDateTime::TwoDigit(int number) { return fmt::format("{:02}", number); }

// The unit constants are 64-bit, so the product cannot overflow an int, however large the amount.
QnDateTime QnDateTime::AddSeconds(int amount) const { return Shifted(*this, amount); }
QnDateTime QnDateTime::AddMinutes(int amount) const { return Shifted(*this, amount * kMinute); }
QnDateTime QnDateTime::AddHours(int amount) const { return Shifted(*this, amount * kHour); }
QnDateTime QnDateTime::AddDays(int amount) const { return Shifted(*this, amount * kDay); }
QnDateTime QnDateTime::AddMonths(int amount) const { return InMonth(*this, amount); }
QnDateTime QnDateTime::AddYears(int amount) const { return InMonth(*this, amount * 12LL); }

QnTimeSpan QnDateTime::Subtract(const QnDateTime& earlier) const {
  if (earlier.BiggerThan(*this)) throw std::domain_error("The DateTime is Minus!");
  // A day past its month's end can compare as earlier and still lie later.
  const int64_t seconds = std::max<int64_t>(ToUnixSeconds() - earlier.ToUnixSeconds(), 0);
  // The remainder is below 86400 and fits an int. 90061 seconds become one day and 01:01:01.
  QnTimeSpan span = ExtractTimeSpanFromSeconds(static_cast<int>(seconds % kDay));
  span.Days = Saturated(seconds / kDay);
  return span;
}

// Hours play no part: from 23:59 to 00:01 the next day is 1.
int QnDateTime::DaysBetween(const QnDateTime& from) const { return Saturated(DayNumber(*this) - DayNumber(from)); }
// With February at 28 days, 29 February and 1 March both give 60.
int QnDateTime::DayOfYear() const { return Saturated(DaysBeforeMonth(Month) + Day); }

QnTimeSpan QnDateTime::ExtractTimeSpanFromSeconds(int seconds) {
  return {.Hours = seconds / 3600, .Minutes = seconds % 3600 / 60, .Seconds = seconds % 60};
}

bool QnDateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int QnDateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 30;
  // Unlike the month table by itself, which the month shifts use, this counts 29 February in leap
  // years.
  return month == 2 && IsLeapYear(year) ? 29 : kMonthDayCaps[month - 1];
}

int QnDateTime::CompareDateOnly(const QnDateTime& a, const QnDateTime& b) {
  const auto order = std::tie(a.Year, a.Month, a.Day) <=> std::tie(b.Year, b.Month, b.Day);
  return (order > 0) - (order < 0);
}

}  // namespace dicehaven
