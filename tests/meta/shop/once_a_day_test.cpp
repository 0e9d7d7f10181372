/*
 * Tests the rule that a product bought on a date is refused for the rest of that date.
 * MarkBoughtOn writes a grant through Prefs and BoughtOn reads it back. The fixture empties Prefs
 * before a test starts, because both tests store under the same key.
 */
#include "meta/shop/once_a_day.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"

namespace dicehaven {
namespace once_a_day_test {

constexpr char kKey[] = "TicketWithCreditDay";

struct Day {
  QnDateTime day;
  bool refused;
};

class OnceADayTest : public testing::Test {
 protected:
  OnceADayTest() { Prefs::DeleteAll(); }

  static void ExpectRefusals(std::initializer_list<Day> days) {
    for (const Day& test : days) EXPECT_EQ(BoughtOn(kKey, test.day), test.refused) << test.day.ToNewString();
  }
};

TEST_F(OnceADayTest, OnlyTheDateOfTheGrantIsRefused) {
  ExpectRefusals({{{2027, 3, 5}, false}});
  MarkBoughtOn(kKey, {2027, 3, 5, 14, 20, 0});
  ExpectRefusals({{{2027, 3, 5, 0, 0, 0}, true},
                  {{2027, 3, 5, 23, 59, 59}, true},
                  {{2027, 4, 5}, false},
                  {{2027, 3, 6}, false},
                  {{2028, 3, 5}, false}});
  // The old key is still written, for a game of before that reads it.
  EXPECT_EQ(Prefs::GetInt(kKey), 5);
}

TEST_F(OnceADayTest, AKeyOfOldAloneIsRefusedOnItsDayOfEveryMonthUntilTheNextGrant) {
  // The bare 5 carries no month or year, so 5 March and 5 April are refused alike. The grant below
  // brings a full date, after which 5 April is free.
  Prefs::SetInt(kKey, 5);
  ExpectRefusals({{{2027, 3, 5}, true}, {{2027, 4, 5}, true}, {{2027, 3, 6}, false}});
  MarkBoughtOn(kKey, {2027, 3, 6});
  ExpectRefusals({{{2027, 3, 6}, true}, {{2027, 4, 6}, false}, {{2027, 4, 5}, false}});
}

}  // namespace once_a_day_test
}  // namespace dicehaven
