// The table badges: their record, the steps of a win, and how the device's record and the account's meet.

#include "meta/progression/board_badges/board_badges.h"
#include "driver/game_test.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "play/driven_player.h"
#include "rules/board.h"
#include "support/test_server.h"

namespace dicehaven {
namespace board_badges_test {

using testing::ElementsAre;

// An entry is five numbers joined by dashes: table id, total wins, wins toward the next star,
// level and stars. Bars separate entries. The parser gets text, and kept is what it writes back,
// so a refused entry is simply absent from kept.
struct RecordCase {
  const char* name;
  const char* text;
  const char* kept;

  friend void PrintTo(const RecordCase& record, std::ostream* out) { *out << record.name; }
};

class BadgeRecords : public testing::TestWithParam<RecordCase> {};

// Parsing and writing back in one step shows that a bad entry is dropped whole while its
// neighbours stay as they were.
TEST_P(BadgeRecords, KeepOnlyWellFormedEntries) {
  EXPECT_EQ(BadgeRecord::Parse(GetParam().text, "a test").ToText(), GetParam().kept);
}

// Five stars are the most an entry may hold, because the sixth is traded for a level. When a table
// comes twice, its first entry stands.
INSTANTIATE_TEST_SUITE_P(BoardBadges, BadgeRecords,
                         testing::Values(RecordCase{"TwoTables", "3-12-2-0-4|5-0-0-0-0", "3-12-2-0-4|5-0-0-0-0"},
                                         RecordCase{"EmptyEntries", "|3-12-2-0-4||", "3-12-2-0-4"},
                                         RecordCase{"NotANumber", "3-1x-2-0-4|5-0-0-0-0", "5-0-0-0-0"},
                                         RecordCase{"NegativeField", "3-12--2-0-4|5-0-0-0-0", "5-0-0-0-0"},
                                         RecordCase{"SixStars", "3-12-2-0-6|5-1-1-0-5", "5-1-1-0-5"},
                                         RecordCase{"TooFewFields", "3-12-2|5-0-0-0-0", "5-0-0-0-0"},
                                         RecordCase{"ASecondOfOneTable", "3-12-2-0-4|3-0-0-0-0", "3-12-2-0-4"},
                                         RecordCase{"Nothing", "", ""}),
                         testing::PrintToStringParamName());

TEST(BadgeSteps, AStarPerCapSixStarsALevelAndNothingCountedPastTheTop) {
  // Two levels of six caps each; a cap is the number of wins that its star costs.
  const BadgeLadder ladder{{{2, 3, 3, 3, 3, 3}, {4, 4, 4, 4, 4, 4}}};
  const BadgeEntry reached = WithWin({.id = 1, .total_wins = 4, .current_win = 1}, ladder);
  // The second win meets the cap of 2, yet WithWin only counts it. Giving the star is a separate
  // step.
  EXPECT_EQ(reached, (BadgeEntry{1, 5, 2, 0, 0}));
  // The second argument is the cap being paid: 2 wins less 2 leaves 0, and the total of 5 is
  // untouched.
  EXPECT_EQ(WithStar(reached, 2), (BadgeEntry{1, 5, 0, 0, 1}));
  // What is left above the next threshold waits for the next win.
  EXPECT_EQ(WithStar({1, 9, 7, 0, 1}, 3), (BadgeEntry{1, 9, 4, 0, 2}));
  // Six stars become one level and the star count starts again at 0.
  EXPECT_EQ(WithLevel({1, 30, 0, 0, 6}), (BadgeEntry{1, 30, 0, 1, 0}));
  EXPECT_EQ(ladder.CapOf(1, 5), 4);
  // Levels count from 0, so level 2 lies past this ladder and has no cap. That is why the win
  // below adds to the total alone.
  EXPECT_EQ(ladder.CapOf(2, 0), std::nullopt);
  EXPECT_EQ(WithWin({1, 60, 0, 2, 0}, ladder), (BadgeEntry{1, 61, 0, 2, 0}));
}

// The lobby's tables in its order, each at zero.
constexpr char kZeros[] =
    "4-0-0-0-0|5-0-0-0-0|1-0-0-0-0|2-0-0-0-0|3-0-0-0-0|8-0-0-0-0|6-0-0-0-0|9-0-0-0-0|7-0-0-0-0|10-0-0-0-0";
constexpr int kComputerTable = 4;

// Puts an entry in place of table 4's zeros. This works only while table 4 stands first in kZeros;
// the other nine tables stay at zero.
std::string WithTableFour(const std::string& entry) {
  return entry + std::string(kZeros).substr(std::string_view("4-0-0-0-0").size());
}

// Nothing is checked on the way, so the game must be running and the id must belong to a table
// with a view.
const CoreEntity& BadgeOf(int id) { return *BoardBadgeService::instance->FindView(id)->LinkedEntity; }

class BoardBadges : public GameTest {
 protected:
  BoardBadges() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  // This body runs before the members are destroyed, so the game quits while its server still
  // exists.
  ~BoardBadges() override { Quit(); }

  // The account's id is known only after a login, and the helpers that ask the server about the
  // account need it. Call this first.
  void Arrive() {
    LaunchToMenu().Wait(1);
    id_ = Core().backendEntity()->backendId().value;
  }
  // The record is read at login, so writing it to the account takes effect through the restart.
  void SeedAccount(const std::string& record) {
    server.Admin({"data", "set", id_, "BoardBadge", record});
    LaunchToMenu().Wait(1);
  }
  // Against the computer, whose checkers are left on the board.
  void WinAtTheComputersTable() {
    LocalPlayer(game()).ChooseTable(kComputerTable);
    ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 10'000));
    // The first list is the player's and is empty: with no checker left to bear off, the match is
    // won.
    MatchProbe::WriteBoard(Board::WithCheckers({}, {6}).ToString());
    game().WaitFor("score:menu");
  }
  std::string OnTheAccount() const { return server.Admin({"data", "get", id_, "BoardBadge"}); }

  TestServer server{{"--test-moves"}};
  std::string id_;
};

TEST_F(BoardBadges, AFreshLoginUploadsEveryTableAtZero) {
  Arrive();
  EXPECT_EQ(OnTheAccount(), kZeros);
  EXPECT_EQ(Prefs::GetString("BoardBadge"), kZeros);
  // The first bronze star costs 2 wins and none has been made.
  EXPECT_TRUE(game().Shows("0/2"));
}

// Both entries are table 4's alone; WithTableFour adds the other tables.
struct WinCase {
  const char* name;
  const char* before;
  const char* after;
  // The count as the card shows it.
  const char* shown;

  friend void PrintTo(const WinCase& win, std::ostream* out) { *out << win.name; }
};

// GameTest is already a gtest fixture, so the parameter comes through WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class AWin : public BoardBadges, public testing::WithParamInterface<WinCase> {};

// One win is played on top of the seeded entry. From 4-3-1-0-0 it makes 2 of 2, which gives star 1
// and sets the count to 0, and the card then shows the next star's cap as 0/2.
TEST_P(AWin, StepsTheBadgeAndIsSavedOnBothSides) {
  Arrive();
  SeedAccount(WithTableFour(GetParam().before));
  // A failed ASSERT inside a helper leaves only the helper, so the test has to stop itself here.
  ASSERT_NO_FATAL_FAILURE(WinAtTheComputersTable());
  game().Wait(1);
  EXPECT_EQ(Prefs::GetString("BoardBadge"), WithTableFour(GetParam().after));
  EXPECT_EQ(OnTheAccount(), WithTableFour(GetParam().after));
  game().Tap("score:menu");
  game().Wait(2);
  EXPECT_TRUE(game().Shows(GetParam().shown));
}

// Bronze asks 2, 2, 3, 3, 4, 4 wins for its stars, silver 4, 4, 5, 5, 6, 6 and gold 6, 7, 8, 9, 10, 10.
INSTANTIATE_TEST_SUITE_P(BoardBadges, AWin,
                         testing::Values(WinCase{"Counts", "4-20-2-1-2", "4-21-3-1-2", "3/5"},
                                         WinCase{"ReachesAStar", "4-3-1-0-0", "4-4-0-0-1", "0/2"},
                                         WinCase{"SixthStarRaisesTheLevel", "4-20-3-0-5", "4-21-0-1-0", "0/4"},
                                         WinCase{"LastStarReadsMax", "4-97-9-2-5", "4-98-0-3-0", "MAX"},
                                         WinCase{"PastTheTopOnlyTheTotal", "4-98-0-3-0", "4-99-0-3-0", "MAX"}),
                         testing::PrintToStringParamName());

TEST_F(BoardBadges, AWinWithoutTheServerOutlivesRestartsAndTheNextLogin) {
  Arrive();
  server.Stop();
  // The game starts anew with the server down, so the win that follows can be kept on the device
  // only.
  LaunchToMenu().Wait(1);
  ASSERT_NO_FATAL_FAILURE(WinAtTheComputersTable());
  const std::string won = WithTableFour("4-1-1-0-0");
  LaunchToMenu().Wait(1);
  EXPECT_EQ(BadgeOf(kComputerTable).boardBadgeTotalWins().value, 1);

  server.Start();
  LaunchToMenu().Wait(2);
  EXPECT_EQ(BadgeOf(kComputerTable).boardBadgeCurrentWin().value, 1);
  EXPECT_EQ(Prefs::GetString("BoardBadge"), won);
  EXPECT_EQ(OnTheAccount(), won);
  // The unsent mark is what lets the device's record win over the account's zeros at login. It
  // goes once the account holds the win.
  EXPECT_FALSE(Prefs::HasKey("Unsent_BoardBadge"));

  // Taken up, it no longer stands over the account's.
  SeedAccount(WithTableFour("4-9-1-0-4"));
  EXPECT_EQ(BadgeOf(kComputerTable).boardBadgeStar().value, 4);
}

TEST_F(BoardBadges, ASecondReadSetsTheBadgesThereAndSkipsBadEntries) {
  Arrive();
  CoreEntity& backend = *Core().backendEntity();
  // This is a copy; the component changes only when the whole map is put back, which sets off the
  // second read.
  std::map<std::string, UserDataRecord> data = backend.playfabUserData().value;
  // Only table 5's entry can be used: table 4's has a letter, table 1's has six stars, and there
  // is no table 99.
  data["BoardBadge"].Value = "5-7-1-0-3|4-x-1-0-0|1-2-2-0-6|99-1-1-0-0";
  backend.ReplacePlayfabUserData(data);
  game().Wait(1);
  EXPECT_EQ(Core().GetGroup(CoreMatcher::BoardBadgeId).Count(), 10u);
  EXPECT_EQ(BadgeOf(5).boardBadgeStar().value, 3);
  EXPECT_EQ(BadgeOf(4).boardBadgeTotalWins().value, 0);
  EXPECT_EQ(BadgeOf(1).boardBadgeStar().value, 0);
  // The cleaned record goes back to the account. The first two entries and the bar between them
  // take 9 + 1 + 9 = 19 characters, so the rest of kZeros starts at 19.
  EXPECT_EQ(OnTheAccount(), "4-0-0-0-0|5-7-1-0-3" + std::string(kZeros).substr(19));
}

// The order is that of the service's list, which stays apart from the sibling order on screen.
std::vector<float> RivalOpacities() {
  std::vector<float> opacities;
  for (const RivalBoardBadgeView* view : BoardBadgeService::instance->RivalBoardBadgeViews)
    opacities.push_back(view->node().Opacity());
  return opacities;
}

TEST_F(BoardBadges, TheRivalsBadgesShowWhatARecordHoldsAndAreDimmedAgainAtTheMenu) {
  Arrive();
  // Table 2's entry is not a badge, table 3's is bad and 12 has no view.
  Game().ReplaceRivalBoardBadge("1-9-1-1-2|2-0-0-0-0|3-x-0-0-0|12-1-1-1-1");
  game().Wait(0.1);
  // Full opacity marks a badge held, a quarter marks none; the first view is table 1's.
  EXPECT_THAT(RivalOpacities(), ElementsAre(1, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25));
  EXPECT_EQ(Game().GetGroup(GameMatcher::RivalBoardBadgeId).Count(), 2u);

  // A single entry counts as none.
  Game().ReplaceRivalBoardBadge("1-9-1-1-2");
  game().Wait(0.1);
  EXPECT_THAT(RivalOpacities(), testing::Each(0.25f));

  // Those with a badge come first, the record's last before the others.
  Game().ReplaceRivalBoardBadge("2-9-1-2-5|1-9-1-1-2");
  game().Wait(0.1);
  EXPECT_EQ(BoardBadgeService::instance->FindRivalView(1)->node().SiblingIndex(), 0);
  EXPECT_EQ(BoardBadgeService::instance->FindRivalView(2)->node().SiblingIndex(), 1);

  ASSERT_NO_FATAL_FAILURE(WinAtTheComputersTable());
  game().Tap("score:menu");
  game().Wait(2);
  EXPECT_THAT(RivalOpacities(), testing::Each(0.25f));
  // The menu resets the rival's side to one entity for each of the ten tables.
  EXPECT_EQ(Game().GetGroup(GameMatcher::RivalBoardBadgeId).Count(), 10u);
}

}  // namespace board_badges_test
}  // namespace dicehaven
