// The weekly record: its text, the week it belongs to, what a match adds to it, and the panel that shows it.

#include <cstdlib>
#include <limits>

#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "match/board/board_features.h"
#include "match/flow/board_data.h"
#include "match/match_room.h"
#include "match/table_fixture.h"
#include "meta/progression/weekly/weekly_record.h"
#include "support/test_server.h"

namespace dicehaven {
namespace weekly_statistics_test {

using namespace std::chrono;
using testing::Optional;

// Also what the tests below expect in the stored text after a week is handed over; the first test
// holds it equal to a default record's text.
constexpr char kEmptyRecord[] = "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0";

WeeklyRecord Games(int played, int won) { return {.played = played, .won = won}; }

// The fields left unset are written as 0, so the text has the same number of fields whatever was
// counted. The last field is the rival's double six, at index 5 of `rival_doubles`.
TEST(WeeklyRecord, WritesItsTwentySixFieldsInOrderAndReadsThemBack) {
  WeeklyRecord record{.played = 9, .won = 7, .coins = -350, .rating = 45, .dice = {30, 245}, .kills = 3};
  record.rival_doubles[5] = 2;
  const std::string text = record.ToString();
  EXPECT_EQ(text, "9|7|0|0|-350|45|30|245|0|0|3|0|0|0|0|0|0|0|0|0|0|0|0|0|0|2");
  EXPECT_THAT(WeeklyRecord::Parse(text), Optional(record));
  EXPECT_EQ(WeeklyRecord{}.ToString(), kEmptyRecord);
}

TEST(WeeklyRecord, RefusesATextThatIsNotTwentySixIntegers) {
  const std::string zeros = kEmptyRecord;
  // One field too few, one too many, a letter, an empty first field, a fraction, and a number
  // beyond the range of int. Each text departs from a readable one in a single way.
  for (const std::string& text : {std::string(), zeros.substr(2), zeros + "|0", "x" + zeros.substr(1),
                                  "|" + zeros.substr(2), "1.5" + zeros.substr(1), "99999999999" + zeros.substr(1)}) {
    EXPECT_FALSE(WeeklyRecord::Parse(text)) << text;
  }
}

// The flag tells whose roll it is: true for the player's own, false for the rival's. A tally is
// {rolls, pips}, and a double goes under its face less one. Own 6-6 gives 4 × 6 = 24 pips in one
// roll, and 3-1 adds 4, making {2, 28}. The rival's 2-2 gives {1, 8} and leaves the player's own
// doubles of 2 at 0.
TEST(WeeklyRecord, ADoubleCountsItsFaceFourTimesAndOnceAmongTheDoubles) {
  WeeklyRecord record;
  CountRoll(record, true, 6, 6);
  EXPECT_EQ(record.dice, (DiceTally{1, 24}));
  EXPECT_EQ(record.doubles[5], 1);
  CountRoll(record, true, 3, 1);
  CountRoll(record, false, 2, 2);
  EXPECT_EQ(record.dice, (DiceTally{2, 28}));
  EXPECT_EQ(record.rival_dice, (DiceTally{1, 8}));
  EXPECT_EQ(record.rival_doubles[1], 1);
  EXPECT_EQ(record.doubles[1], 0);
}

// Adding stops at the limits of int, since signed overflow is undefined in C++. The number of
// rolls still goes from 7 to 8 while the full sum stays put, and a coin total 5 above the minimum
// less 10 stops at the minimum.
TEST(WeeklyRecord, ACountThatAStoredWeekHoldsAtItsEndStaysThere) {
  WeeklyRecord record{.dice = {.count = 7, .sum = std::numeric_limits<int>::max()}};
  CountRoll(record, true, 6, 6);
  EXPECT_EQ(record.dice, (DiceTally{8, std::numeric_limits<int>::max()}));
  int coins = std::numeric_limits<int>::min() + 5;
  AddTo(coins, -10);
  EXPECT_EQ(coins, std::numeric_limits<int>::min());
}

// A rate has its percent, with games or without; a change has its sign; both sides' pips per roll the same decimals.
TEST(WeeklyRecord, ShowsTheWinRateItsChangeAndThePipsPerRoll) {
  // 7 of 9 is 77.7…, cut down and not rounded to 78. No games read as 0%, without a division by
  // zero.
  EXPECT_EQ(WinRateText(Games(9, 7)), "77%");
  EXPECT_EQ(WinRateText(Games(0, 0)), "0%");

  // The change is in percentage points, this week's rate less last week's: 77 - 50 = 27. The trend
  // carries only the direction, as 1, 0 or -1, and an unchanged rate has no sign.
  const RateChange up = ChangeOfWinRate(Games(9, 7), Games(2, 1));
  EXPECT_EQ(up.text, "+27%");
  EXPECT_EQ(up.trend, 1);
  // Against a week without games.
  EXPECT_EQ(ChangeOfWinRate(Games(2, 1), Games(0, 0)).text, "+50%");
  const RateChange down = ChangeOfWinRate(Games(0, 0), Games(2, 1));
  EXPECT_EQ(down.text, "-50%");
  EXPECT_EQ(down.trend, -1);
  const RateChange same = ChangeOfWinRate(Games(4, 2), Games(2, 1));
  EXPECT_EQ(same.text, "0%");
  EXPECT_EQ(same.trend, 0);

  // Pips divided by rolls, cut to two decimals: 245 / 30 = 8.166… reads 8.16. Trailing zeros stay,
  // and a week without rolls reads 0.00.
  EXPECT_EQ(AveragePipsText({30, 245}), "8.16");
  EXPECT_EQ(AveragePipsText({3, 25}), "8.33");
  EXPECT_EQ(AveragePipsText({2, 15}), "7.50");
  EXPECT_EQ(AveragePipsText({4, 32}), "8.00");
  EXPECT_EQ(AveragePipsText({0, 0}), "0.00");
  // A stored week may hold any count.
  EXPECT_EQ(AveragePipsText({4, -2}), "-0.50");
}

// The arguments are the day of the year on which the panel was last shown, if there is one, and
// today's. Seven days on is too early and eight is enough. A today that is smaller than the shown
// day means a new year, and then it is due however few days have passed: 362 to 3.
TEST(WeeklyRecord, TheLastWeekIsDueEightDaysOnOrAfterTheTurnOfTheYear) {
  EXPECT_FALSE(IsLastWeekDue(100, 107));
  EXPECT_TRUE(IsLastWeekDue(100, 108));
  EXPECT_FALSE(IsLastWeekDue(100, 100));
  EXPECT_TRUE(IsLastWeekDue(std::nullopt, 1));
  EXPECT_TRUE(IsLastWeekDue(362, 3));
}

// The device's clock reads as UTC, whatever the machine's zone.
system_clock::time_point At(year_month_day day, hours hour, minutes minute = {}, seconds second = {}) {
  // The variable holds for the whole process, and tzset makes the C library read it again.
  setenv("TZ", "UTC", 1);
  tzset();
  return sys_days(day) + hour + minute + second;
}

// 1 to 366.
int CalendarDayOf(year_month_day day) { return (sys_days(day) - sys_days(day.year() / 1 / 1)).count() + 1; }

// The live counts, as against the stored text that the tests read through Prefs. The entity must
// exist, as it is dereferenced unchecked.
const CoreEntity& Week() { return *Core().weeklyStatisticEntity(); }

struct StartOfRun {
  const char* name;
  // Unstored when 0.
  int stamped_day;
  // The text found under "weeklyStatistic", which need not be readable.
  const char* stored;
  year_month_day today;
  // Whether the launch should move the stored record to last week's place and begin an empty one.
  bool rolls_over;

  friend void PrintTo(const StartOfRun& launch, std::ostream* out) { *out << launch.name; }
};

class WeeklyLaunch : public GameTest, public testing::WithParamInterface<StartOfRun> {};

TEST_P(WeeklyLaunch, KeepsTheRecordWithinItsWeekAndHandsItOverAfter) {
  const StartOfRun& launch = GetParam();
  constexpr char kLastWeek[] = "2|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0";
  // The settings are written before the launch, which is what reads them and decides on the
  // handover.
  EditStoredSettings([&] {
    Prefs::SetString("weeklyStatistic", launch.stored);
    Prefs::SetString("lastWeeklyStatistic", kLastWeek);
    if (launch.stamped_day) Prefs::SetInt("LastDayLogin", launch.stamped_day);
  });
  options.start_time = At(launch.today, hours(12));
  LaunchToMenu().Wait(0.5);

  const int today = QnDateTime::Now().DayOfYear();
  // A record that cannot be read counts as an empty one, so "5|3|x" is expected back as 26 zeros.
  const std::string kept = WeeklyRecord::Parse(launch.stored).value_or(WeeklyRecord{}).ToString();
  EXPECT_EQ(Prefs::GetString("weeklyStatistic"), launch.rolls_over ? kEmptyRecord : kept);
  EXPECT_EQ(Prefs::GetString("lastWeeklyStatistic"), launch.rolls_over ? kept : kLastWeek);
  // The stamp is the day on which the record began, whatever its key says: a launch within the
  // same week leaves it alone. It becomes today only when the week is handed over or when no stamp
  // was stored.
  EXPECT_EQ(Prefs::GetInt("LastDayLogin"), launch.rolls_over || !launch.stamped_day ? today : launch.stamped_day);
  EXPECT_EQ(Week().weeklyPlayed().Play, launch.rolls_over ? 0 : WeeklyRecord::Parse(kept)->played);
}

// Most fields differ from 0, and the handed-over text is compared whole, so a field lost on the
// way shows.
constexpr char kFiveGames[] = "5|3|1|0|120|-20|40|300|41|310|2|1|7|9|1|0|0|0|2|1|0|0|1|0|0|0";

// A week is the day of the year divided by 7, cut down. Day 13 is in week 1 and day 14 in week 2,
// so the record moves; days 7 and 13 share week 1. The stamp holds no year: 12 March 2026 is day
// 71, in week 10 as day 70 is, so the record stays. A missing stamp acts as day 0: day 4 is still
// week 0, day 8 is not.
INSTANTIATE_TEST_SUITE_P(WeeklyStatistics, WeeklyLaunch,
                         testing::Values(StartOfRun{"NextWeek", 13, kFiveGames, 2025y / 1 / 14, true},
                                         StartOfRun{"SameWeek", 7, kFiveGames, 2025y / 1 / 13, false},
                                         StartOfRun{"SameWeekOfTheNextYear", 70, kFiveGames, 2026y / 3 / 12, false},
                                         StartOfRun{"FirstWeekUnstamped", 0, kFiveGames, 2025y / 1 / 4, false},
                                         StartOfRun{"LaterWeekUnstamped", 0, kFiveGames, 2025y / 1 / 8, true},
                                         StartOfRun{"BadRecord", 13, "5|3|x", 2025y / 1 / 13, false}),
                         testing::PrintToStringParamName());

using WeeklyStatistics = GameTest;

// The record began on day 6; its games are week 0's however late the run saves them.
TEST_F(WeeklyStatistics, ARunIntoTheNextWeekHandsItsRecordOverAtTheNextLaunch) {
  // Ten seconds before midnight, so the wait of 20 carries the run into day 7, the first of week
  // 1.
  options.start_time = At(2025y / 1 / 6, hours(23), minutes(59), seconds(50));
  LaunchToMenu().Wait(20);
  ASSERT_EQ(QnDateTime::Now().DayOfYear(), 7);
  // The coins are asked for by an entity of their own. One frame adds them to the week and takes
  // the request away, so that they are not added twice.
  Core().CreateEntity().AddIncreaseWeeklyCoin(50);
  game().Frame();
  EXPECT_EQ(Week().weeklyCoin().value, 50);
  EXPECT_EQ(Core().GetGroup(CoreMatcher::IncreaseWeeklyCoin).Count(), 0u);
  // Saving on day 7 must not move the stamp. With a 7 here, day 8 would fall in the same week and
  // the launch below would hand nothing over.
  EXPECT_EQ(Prefs::GetInt("LastDayLogin"), 6);

  options.start_time = At(2025y / 1 / 8, hours(9));
  LaunchToMenu().Wait(0.5);
  EXPECT_EQ(WeeklyRecord::Parse(Prefs::GetString("lastWeeklyStatistic"))->coins, 50);
  EXPECT_EQ(Prefs::GetString("weeklyStatistic"), kEmptyRecord);
  EXPECT_EQ(Prefs::GetInt("LastDayLogin"), 8);
}

class WeeklyMatch : public TableFixture {
 protected:
  // Hits count only against strangers online; the fixture's room stands in for the server's.
  static void PlayOnline() {
    // This is a copy, so the change takes effect only once it replaces the current table. A table
    // must already be there: call this after SitDownAs.
    TableValues table = CurrentTable();
    table.MyGameMode = TableValues::GameMode::Online;
    Core().ReplaceCurrentBoard(table);
  }
  // Reads the saved text and not the live entity, so a test that uses it also proves that the
  // count was saved. An unreadable text throws and fails the test.
  static WeeklyRecord Stored() { return WeeklyRecord::Parse(Prefs::GetString("weeklyStatistic")).value(); }
};

TEST_F(WeeklyMatch, CountsBothSidesRollsAndDoubles) {
  SitDownAs(Seat::One);
  RollDice(6, 6);
  EXPECT_EQ(Stored().dice, (DiceTally{1, 24}));
  EXPECT_EQ(Stored().doubles[5], 1);

  PassTurnTo(Seat::Two);
  // No rival device is running, so the rival's roll is written to the room's properties, as a roll
  // that came from the other side.
  DizozezaMirror::WriteRoomProperties(DiceProperties(Roll(2, 2)));
  game().Wait(1);
  PassTurnTo(Seat::One);
  RollDice(3, 1);
  const WeeklyRecord record = Stored();
  EXPECT_EQ(record.dice, (DiceTally{2, 28}));
  EXPECT_EQ(record.rival_dice, (DiceTally{1, 8}));
  EXPECT_EQ(record.rival_doubles[1], 1);
}

struct Ending {
  const char* name;
  Board board;
  // Only games, wins, gammons and backgammons are compared.
  WeeklyRecord counted;

  friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

class WeeklyEnding : public WeeklyMatch, public testing::WithParamInterface<Ending> {};

TEST_P(WeeklyEnding, CountsTheGameAndAWinsKind) {
  SitDownAs(Seat::One);
  // The board already has one side without checkers, which ends the match; the wait gives the
  // count time to be saved.
  SetBoard(GetParam().board);
  game().Wait(2);
  const WeeklyRecord& counted = GetParam().counted;
  const WeeklyRecord record = Stored();
  EXPECT_EQ(std::tuple(record.played, record.won, record.gammons, record.backgammons),
            std::tuple(counted.played, counted.won, counted.gammons, counted.backgammons));
}

// The first list is seat One's, the player's. An empty one means that all are borne off and the
// match is won. A rival with one checker left has borne off others, so the win is plain; with all
// 15 still on 6 it is a gammon, which also counts as a win. In the last case the rival has
// finished, and only the game played is counted.
INSTANTIATE_TEST_SUITE_P(WeeklyStatistics, WeeklyEnding,
                         testing::Values(Ending{"Win", Board::WithCheckers({}, {6}), {.played = 1, .won = 1}},
                                         Ending{"Gammon",
                                                Board::WithCheckers({}, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}),
                                                {.played = 1, .won = 1, .gammons = 1}},
                                         Ending{"Loss", Board::WithCheckers({19}, {}), {.played = 1}}),
                         testing::PrintToStringParamName());

class WeeklyHits : public WeeklyMatch, public testing::WithParamInterface<Seat> {};

// Each side's hits are read from the other's bar as the turn changes hands, in either seat.
TEST_P(WeeklyHits, CountTheRivalsCheckersHitAndTheOwnOnesLost) {
  const Seat own = GetParam();
  // Takes the player's places first and puts them in the order of the seats, so that one test body
  // serves both.
  const auto board = [own](std::initializer_list<Place> own_places, std::initializer_list<Place> rival_places) {
    return own == Seat::One ? Board::WithCheckers(own_places, rival_places)
                            : Board::WithCheckers(rival_places, own_places);
  };
  const Place own_bar = BarOf(own), rival_bar = BarOf(Rival(own));
  SitDownAs(own);
  PlayOnline();
  // The player's turn hits three, and the rival's two of the player's.
  SetBoard(board({own_bar, 13, 13}, {rival_bar, rival_bar, rival_bar, 12, 12}));
  PassTurnTo(Rival(own));
  // The player had one checker on the bar before and has three now, so two are new and the deaths
  // come to 2, not 3. The rival's bar is empty again, which must not take back the 3 counted
  // before.
  SetBoard(board({own_bar, own_bar, own_bar, 13}, {12, 12, 12, 11, 11}));
  PassTurnTo(own);
  EXPECT_EQ(Week().weeklyKill().value, 3);
  EXPECT_EQ(Week().weeklyDead().value, 2);
  EXPECT_EQ(std::tuple(Stored().kills, Stored().deaths), std::tuple(3, 2));
}

// Names the cases by seat, where the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(WeeklyStatistics, WeeklyHits, testing::Values(Seat::One, Seat::Two),
                         [](const auto& seat) { return seat.param == Seat::One ? "SeatOne" : "SeatTwo"; });

// Unlike hits, the pips that no move could use count at every table: here the computer's, offline.
TEST_F(WeeklyMatch, AClosedBoardCountsTheRollAsUnplayedOffline) {
  SitDownAs(Seat::One);
  // The rival holds two checkers on each of the six places where the player's checker could come
  // in from the bar, so neither die can be played.
  SetBoard(Board::WithCheckers({BarOf(Seat::One)}, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
  RollDice(5, 2);
  EXPECT_TRUE(game().Shows("No move is possible"));
  game().Wait(1);
  // The whole roll is lost: 5 + 2 = 7.
  EXPECT_EQ(Stored().lost_pips, 7);
}

TEST_F(WeeklyMatch, NoHitsAreCountedAtAnOfflineTable) {
  SitDownAs(Seat::One);
  // The same change of turn as in the test above for hits, but without PlayOnline, so the table
  // stays offline and the rival's checkers on the bar add nothing.
  SetBoard(Board::WithCheckers({13, 13}, {25, 25, 12, 12}));
  PassTurnTo(Seat::Two);
  EXPECT_EQ(Week().weeklyKill().value, 0);
}

TEST_F(WeeklyStatistics, ThePanelShowsEitherWeekWithTheWinRateAndItsChange) {
  EditStoredSettings([] {
    Prefs::SetString("weeklyStatistic", "9|7|1|0|350|45|30|245|28|190|4|2|7|9|1|0|0|0|2|1|0|0|1|0|0|0");
    Prefs::SetString("lastWeeklyStatistic", "2|1|0|0|-777|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    // Stamped with today, so that the launch takes the record for this week's and leaves both
    // texts where they are.
    Prefs::SetInt("LastDayLogin", QnDateTime::DeviceTime().DayOfYear());
  });
  LaunchToMenu();
  game().Tap("profile");
  game().Wait(1);
  game().Tap("profile:statistics");
  game().Wait(0.5);
  game().Tap("stats:weekly");
  game().Wait(1.5);
  // In turn: 7 of 9 won, 77 less last week's 50, the coins, the player's 245 / 30 pips per roll
  // and the rival's 190 / 28 = 6.785…, cut to 6.78.
  for (const char* text : {"77%", "+27%", "350", "8.16", "6.78"}) EXPECT_TRUE(game().Shows(text)) << text;

  game().Tap("weekly:last");
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows("50%"));
  EXPECT_TRUE(game().Shows("-777"));
  // A week without rolls reads its pips per roll to the same hundredths.
  EXPECT_TRUE(game().Shows("0.00"));
  // The change belongs to this week's page and must go when last week's comes up.
  EXPECT_FALSE(game().Shows("+27%"));
  // Its decimals are marked as the language marks a percent's.
  LanguageService::Pick(GameLanguage::Spanish);
  // The panel stays open through the change of language and must write its figures anew by itself.
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("0,00"));
  EXPECT_FALSE(game().Shows("0.00"));
  game().Tap("weekly:close");
}

struct Login {
  const char* name;
  year_month_day server_day;
  // The day of the year on which the panel last opened by itself, or none if it has not yet.
  std::optional<int> shown;
  // Games played in this week's record; last week's stays at 4 in each case, so it is not the
  // count that decides.
  int games;
  bool opens;

  friend void PrintTo(const Login& login, std::ostream* out) { *out << login.name; }
};

class WeeklyLogin : public GameTest, public testing::WithParamInterface<Login> {};

// The day is the server's: the device's calendar stands on the same day here, so that the week is not new.
TEST_P(WeeklyLogin, OpensLastWeekForABusyPlayerAtMostOnceInEightDays) {
  const Login& login = GetParam();
  const year_month_day& day = login.server_day;
  const TestServer server(
      {"--clock", fmt::format("{}-{:02}-{:02} 12:00:00", int(day.year()), unsigned(day.month()), unsigned(day.day()))});
  options.settings.backend_port = server.backend_port();
  options.settings.room_port = server.room_port();
  options.start_time = At(day, hours(12));
  // None of these days lies after February of a leap year, where the game's day numbers part from the calendar's.
  const int today = CalendarDayOf(day);
  EditStoredSettings([&] {
    Prefs::SetString("weeklyStatistic",
                     fmt::format("{}|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0", login.games));
    // The -777 coins mark last week's page: the text can be seen only if the panel opened on that
    // week.
    Prefs::SetString("lastWeeklyStatistic", "4|0|0|0|-777|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    Prefs::SetInt("LastDayLogin", today);
    if (login.shown) Prefs::SetInt("ShownWeeklyStats", *login.shown);
  });
  LaunchToMenu().Wait(4);
  // The choice to open needs the server's time. Without this check, the cases that expect a closed
  // panel would pass merely because no time had come.
  ASSERT_TRUE(Core().hasPlayfabTime());
  EXPECT_EQ(game().CanTap("weekly:close"), login.opens);
  EXPECT_EQ(game().Shows("-777"), login.opens);
  // Opening stores the day, which starts the next eight days. When the panel stays closed, the
  // stored day is left as it was, and a missing one stays missing.
  EXPECT_EQ(Prefs::HasKey("ShownWeeklyStats") ? std::optional(Prefs::GetInt("ShownWeeklyStats")) : std::nullopt,
            login.opens ? std::optional(CalendarDayOf(login.server_day)) : login.shown);
}

// 17 April 2025 is day 107, seven days after 100, and 18 April is day 108, the first that is due.
// With the day due, 11 games open the panel and 10 do not. Day 3 comes after a stored 362 as a new
// year, so it is due at once.
INSTANTIATE_TEST_SUITE_P(WeeklyStatistics, WeeklyLogin,
                         testing::Values(Login{"SevenDaysOn", 2025y / 4 / 17, 100, 11, false},
                                         Login{"EightDaysOn", 2025y / 4 / 18, 100, 11, true},
                                         Login{"AQuietWeek", 2025y / 4 / 18, 100, 10, false},
                                         Login{"NeverShown", 2025y / 4 / 18, std::nullopt, 11, true},
                                         Login{"ShownLastYear", 2025y / 1 / 3, 362, 11, true}),
                         testing::PrintToStringParamName());

}  // namespace weekly_statistics_test
}  // namespace dicehaven
