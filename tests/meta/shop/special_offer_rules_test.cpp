/*
 * Checks the rules of the special offer: which offer suits a player, when it gives way to the
 * next, and how its countdown runs. The functions get plain values, with no game running and no
 * clock read. For the countdown they form a chain: DayOfWeek finds the day, BaseHours its hours or
 * none, TimeLeftAt the time left, OneSecondLess the next tick and Digits the six figures.
 */
#include "meta/shop/special_offer_rules.h"

#include <gmock/gmock.h>

namespace dicehaven::special_offer {
namespace special_offer_rules_test {

TEST(SpecialOfferRulesTest, TheOfferFollowsTheWinsAndWhatIsLeftOfPlus) {
  struct Case {
    Standing player;
    int offer;
  };
  // The cases sit on both sides of each limit: 10 wins still give 504, and 11 give 500. With Plus,
  // up to 6 days left give 502 whatever the wins. From 7 to 29 days 250 wins give 503, but 200
  // give 504 instead of 502. From 30 days, or with no number of days, the result is 0.
  const Case cases[] = {
      {{.online_wins = 0}, 504},
      {{.online_wins = 10}, 504},
      {{.online_wins = 11}, 500},
      {{.online_wins = 50}, 500},
      {{.online_wins = 51}, 501},
      {{.online_wins = 100}, 501},
      {{.online_wins = 101}, 502},
      {{.online_wins = 200}, 502},
      {{.online_wins = 201}, 503},
      {{.online_wins = 300}, 503},
      {{.online_wins = 301}, 504},
      // A lapsed membership counts as one that ends within the week.
      {{.online_wins = 250, .plus = true, .plus_days_left = -2}, 502},
      {{.online_wins = 0, .plus = true, .plus_days_left = 6}, 502},
      {{.online_wins = 200, .plus = true, .plus_days_left = 7}, 504},
      {{.online_wins = 250, .plus = true, .plus_days_left = 7}, 503},
      {{.online_wins = 301, .plus = true, .plus_days_left = 29}, 504},
      {{.online_wins = 250, .plus = true, .plus_days_left = 30}, 0},
      {{.online_wins = 250, .plus = true}, 0},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Recommended(test.player), test.offer) << test.player.online_wins << " wins, Plus " << test.player.plus
                                                    << " " << test.player.plus_days_left.value_or(999);
  }
}

TEST(SpecialOfferRulesTest, OnlyTheLastOfferAlreadyHadGivesWayToTheNext) {
  // The step from 504 to 505 needs all three values to agree. In the last case 503 matches the
  // third value but not the second, so it stays.
  EXPECT_EQ(OfferToShow(504, 504, 504), 505);
  EXPECT_EQ(OfferToShow(504, 504, 503), 504);
  EXPECT_EQ(OfferToShow(504, 504, std::nullopt), 504);
  EXPECT_EQ(OfferToShow(503, 504, 503), 503);
}

TEST(SpecialOfferRulesTest, OnlyThursdayAndFridayHaveACountdown) {
  // 1 March 2027 is a Monday.
  const WeekDay week[] = {WeekDay::Monday, WeekDay::Tuesday,  WeekDay::Wednesday, WeekDay::Thursday,
                          WeekDay::Friday, WeekDay::Saturday, WeekDay::Sunday};
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(DayOfWeek({2027, 3, day, 23, 59, 59}), week[day - 1]) << day;
  }
  // This date lies a day before the Unix epoch, where a count of days turns negative and a plain
  // remainder would too. The next line covers a leap day.
  EXPECT_EQ(DayOfWeek({1969, 12, 31}), WeekDay::Wednesday);
  EXPECT_EQ(DayOfWeek({2024, 2, 29, 12}), WeekDay::Thursday);
  EXPECT_EQ(BaseHours(WeekDay::Thursday), 48);
  EXPECT_EQ(BaseHours(WeekDay::Friday), 24);
  for (const WeekDay day : {WeekDay::Saturday, WeekDay::Sunday, WeekDay::Monday, WeekDay::Wednesday}) {
    EXPECT_EQ(BaseHours(day), std::nullopt);
  }
}

TEST(SpecialOfferRulesTest, TheCountdownRunsAnHourPastFriday) {
  // The parts are 24 - 23 hours, 59 - 30 minutes and 59 - 0 seconds. Counting minutes and seconds
  // down from 59 without taking an hour off is what adds the extra hour.
  EXPECT_EQ(TimeLeftAt(24, {2027, 3, 5, 23, 30, 0}), (TimeLeft{1, 29, 59}));
  const TimeLeft thursday_morning = TimeLeftAt(48, {2027, 3, 4, 0, 0, 0});
  EXPECT_EQ(thursday_morning, (TimeLeft{48, 59, 59}));
  EXPECT_THAT(Digits(thursday_morning), testing::ElementsAre(4, 8, 5, 9, 5, 9));
  EXPECT_THAT(Digits({1, 2, 30}), testing::ElementsAre(0, 1, 0, 2, 3, 0));

  // The cases borrow in turn: from the seconds alone, from the minutes, then from the hours. Zero
  // is still a value of its own; the step after it gives nullopt, which ends the loop below.
  EXPECT_EQ(OneSecondLess({1, 29, 59}), (TimeLeft{1, 29, 58}));
  EXPECT_EQ(OneSecondLess({1, 30, 0}), (TimeLeft{1, 29, 59}));
  EXPECT_EQ(OneSecondLess({2, 0, 0}), (TimeLeft{1, 59, 59}));
  EXPECT_EQ(OneSecondLess({0, 0, 1}), (TimeLeft{0, 0, 0}));
  EXPECT_EQ(OneSecondLess({0, 0, 0}), std::nullopt);
  // From the last second of Friday, the count reaches zero an hour into Saturday.
  TimeLeft left = TimeLeftAt(24, {2027, 3, 5, 23, 59, 59});
  // The start is 24 - 23 hours, 59 - 59 minutes and 59 - 59 seconds, so 1:00:00, which takes 3600
  // steps to reach zero.
  int seconds = 0;
  while (const auto next = OneSecondLess(left)) {
    left = *next;
    ++seconds;
  }
  EXPECT_EQ(seconds, 3600);
}

}  // namespace special_offer_rules_test
}  // namespace dicehaven::special_offer
