/*
 * Compares Ranking with a plain sorted vector under random inserts and erasures, and checks which
 * weekly and daily cron schedules ResetSchedule accepts and when they next fall due.
 */
#include "server/backend/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "server/backend/reset_schedule.h"

namespace dicehaven::server {
namespace ranking_test {

TEST(RankingTest, AgreesWithASortedListWhileItGrowsAndEmpties) {
  RandomSource random(5);
  Ranking ranking;
  std::vector<Ranking::Entry> sorted;
  // The first 6000 steps insert about three times in four, since Range leaves out its upper bound;
  // after that each step erases until nothing is left.
  for (int step = 0; step < 6000 || !sorted.empty(); ++step) {
    if (step < 6000 && (sorted.empty() || random.Range(0, 4) > 0)) {
      // The narrow ranges make ties in the first two fields common, while step keeps each entry
      // distinct.
      const Ranking::Entry entry{random.Range(0, 500), random.Range(0, 2), step};
      ranking.Insert(entry);
      sorted.insert(std::ranges::lower_bound(sorted, entry), entry);
    } else {
      const auto doomed = sorted.begin() + random.Range(0, static_cast<int>(sorted.size()));
      // Ranking goes first, because erasing from the vector invalidates the iterator.
      ranking.Erase(*doomed);
      sorted.erase(doomed);
    }
    ASSERT_EQ(ranking.size(), sorted.size());
    if (sorted.empty()) continue;
    const size_t place = random.Range(0, static_cast<int>(sorted.size()));
    ASSERT_EQ(ranking.Place(sorted[place]), place);
    ASSERT_EQ(ranking.From(place, 10),
              std::vector(sorted.begin() + place, sorted.begin() + std::min(place + 10, sorted.size())));
  }
}

TEST(ResetScheduleTest, FindsTheNextReset) {
  constexpr int64_t kMonday = 1'767'571'200;  // 2026-01-05 00:00 UTC
  constexpr int64_t kDay = 86'400;
  const auto next = [](const char* cron, int64_t time) { return ResetSchedule::Parse(cron).value().NextAfter(time); };
  EXPECT_EQ(next("0 0 * * 1", kMonday - 1), kMonday);
  // The next reset is strictly later than the time asked about, so Monday midnight gives the
  // Monday after.
  EXPECT_EQ(next("0 0 * * 1", kMonday), kMonday + 7 * kDay);
  EXPECT_EQ(next("0 0 * * 0", kMonday), kMonday + 6 * kDay);
  // Asked at noon on Monday, 02:30 has passed, so it is Tuesday's: 9000 seconds after midnight.
  EXPECT_EQ(next("30 2 * * *", kMonday + kDay / 2), kMonday + kDay + 9000);
  EXPECT_EQ(next("", kMonday), 0);
  for (const char* cron : {"0 0 1 * *", "0 24 * * 1", "* * * * *", "weekly"}) EXPECT_FALSE(ResetSchedule::Parse(cron));
}

}  // namespace ranking_test
}  // namespace dicehaven::server
