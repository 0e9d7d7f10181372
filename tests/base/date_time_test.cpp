/*
 * Pins down the calendar arithmetic, the lenient reading of dates and the replaceable clock of
 * QnDateTime. All cases but those of the last test use fixed dates, so they do not depend on the
 * hour at which they run.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include "base/per_run.h"

namespace dicehaven {
namespace date_time_test {

TEST(QnDateTime, ParseCompletesATextFromTheClock) {
  // Each field of this time differs from those in the texts, so a result shows which of its fields
  // the clock filled in: "2025-03-07 9 " keeps its hour and takes 20:33 from here. A month of 13
  // is cut to 12, and a date without a readable day loses its time as well, even a well-formed
  // one.
  const QnDateTime now(2025, 4, 15, 14, 20, 33);
  const std::pair<const char*, const char*> cases[] = {
      {"2025-03-07 09:05:00", "2025-03-07 09:05:00"},    {"2025-03-31 10:00:00", "2025-03-31 10:00:00"},
      {"07/03/2025 09:05", "2025-03-07 09:05:33"},       {"2025-03-07 9 ", "2025-03-07 09:20:33"},
      {"2025-13-05 10:00:00Z", "2025-12-05 10:00:00"},   {"2025-03-07 10:00:00 PM", "2025-03-07 22:00:00"},
      {"2025-03-07 12:00:00 PM", "2025-03-07 12:00:00"}, {"2025-03-07 10:00:00:00", "2025-03-07 14:20:33"},
      {"2025-03 10:00", "2025-03-15 14:20:33"},          {"2025-03-0x 10:00:00", "2025-03-15 14:20:33"},
      {"2025-03-07T09:05:00Z", "2025-04-15 14:20:33"},   {"", "2025-04-15 14:20:33"},
  };
  for (const auto& [text, date] : cases) EXPECT_EQ(QnDateTime::Parse(text, now).ToNewString(), date) << text;
  EXPECT_EQ(QnDateTime::CompareDateOnly(QnDateTime::Parse("29/02/2024 ??:59", now), QnDateTime(2024, 2, 29)), 0);
  // Parsing accepts anything, so this is the stricter question: a date needs at least an hour
  // beside it.
  EXPECT_TRUE(QnDateTime::IsParsable("2025-03-07 9"));
  EXPECT_FALSE(QnDateTime::IsParsable("2025-03-07"));
}

TEST(QnDateTime, AClockFaceKeepsTheMinutesLeadingZero) {
  const std::pair<QnDateTime, const char*> cases[] = {{{2026, 1, 1, 14, 3}, "14:03"},
                                                      {{2026, 1, 1, 9, 5}, "9:05"},
                                                      {{2026, 1, 1, 0, 0}, "0:00"},
                                                      {{2026, 1, 1, 23, 59}, "23:59"}};
  for (const auto& [date, face] : cases) EXPECT_EQ(date.ClockFace(), face) << date.ToNewString();
}

TEST(QnDateTime, DaysStepThroughTheRealCalendar) {
  EXPECT_EQ(QnDateTime(2024, 2, 28).AddDays(1), QnDateTime(2024, 2, 29));
  EXPECT_EQ(QnDateTime(2024, 2, 29).AddDays(1), QnDateTime(2024, 3, 1));
  EXPECT_EQ(QnDateTime(2025, 1, 5).AddDays(-10), QnDateTime(2024, 12, 26));
  EXPECT_EQ(QnDateTime(2025, 3, 1).AddHours(-25), QnDateTime(2025, 2, 27, 23));
  EXPECT_EQ(QnDateTime(2025, 3, 1, 10, 59, 50).AddSeconds(75), QnDateTime(2025, 3, 1, 11, 1, 5));

  // The steps reach past 2100, so they cross 1900 and 2100, which have no leap day, and 2000,
  // which has one.
  const QnDateTime start(1899, 12, 25, 6);
  for (int days = 0; days < 80'000; days += 13) ASSERT_EQ(start.AddDays(days).DaysBetween(start), days);
}

TEST(QnDateTime, MonthsAndDayNumbersKeepAShortFebruary) {
  // A day that the target month lacks becomes its last day, here the 31st the 28th; it does not
  // run over into March.
  EXPECT_EQ(QnDateTime(2025, 1, 31).AddMonths(1), QnDateTime(2025, 2, 28));
  EXPECT_EQ(QnDateTime(2025, 1, 10).AddMonths(-13), QnDateTime(2023, 12, 10));
  EXPECT_EQ(QnDateTime(2024, 2, 29).AddYears(1), QnDateTime(2025, 2, 28));
  EXPECT_EQ(QnDateTime(2024, 3, 1).DayOfYear(), 60);
  EXPECT_EQ(QnDateTime(2024, 12, 31).DayOfYear(), 365);
}

TEST(QnDateTime, SubtractGivesTheTrueDifferenceAndRefusesALaterDate) {
  EXPECT_EQ(QnDateTime(2025, 2, 1).Subtract({2025, 1, 31, 23}), QnTimeSpan{.Hours = 1});
  EXPECT_EQ(QnDateTime(2025, 3, 10, 8).Subtract({2025, 3, 9, 20, 30, 15}).ToQNShortTimeSpanString(), "11:29:45");
  EXPECT_EQ(QnDateTime(2025, 1, 1).Subtract({2024, 1, 1}), QnTimeSpan{.Days = 366});
  // Nearly 8,000 years are some 250 billion seconds, far beyond an int, so the count stops at the
  // largest int instead of wrapping.
  EXPECT_EQ(QnDateTime(9999, 1, 1).Subtract({2025, 1, 1}).AsSeconds(), std::numeric_limits<int>::max());
  EXPECT_THROW(QnDateTime(2025, 1, 1).Subtract({2025, 1, 1, 0, 0, 1}), std::domain_error);
}

TEST(QnDateTime, NowFollowsTheClockOfTheRun) {
  QnDateTime::UseClock([] { return QnDateTime(2001, 1, 1, 23, 59, 58); });
  // The count runs to 23:59:59, not to midnight, hence 1 and not 2.
  EXPECT_EQ(QnDateTime::SecondsUntilTomorrow(), 1);
  // Drops the clock set above; without this, later tests in the same process would still read
  // 2001.
  EndRun();
  EXPECT_GT(QnDateTime::Now().Year, 2001);
}

}  // namespace date_time_test
}  // namespace dicehaven
