// The points of an online match, from its table and its end, and how the score screen shows them.

#include "meta/progression/points/weekly_points.h"
#include "driver/game_test.h"
#include "driver/match_probe.h"
#include "engine/probe.h"
#include "match/flow/board_data.h"
#include "match/flow/player_view.h"
#include "match/match_room.h"
#include "play/driven_player.h"
#include "rules/board.h"
#include "support/test_server.h"

namespace dicehaven {
namespace weekly_points_test {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = TableValues::GameMode;
using SubMode = TableValues::SubGameMode;

TEST(WeeklyPoints, TakeTheTicketTheLosersPipsAndTheWinType) {
  EXPECT_EQ(WeeklyPointsOf({.ticket = 0, .won = true, .loser_pips = 30}), 15);
  EXPECT_EQ(WeeklyPointsOf({.ticket = 3, .won = false, .type = WinType::gammon, .loser_pips = 20}), -27);
  EXPECT_EQ(WeeklyPointsOf({.ticket = 2, .won = true, .type = WinType::backgammon}), 57);
  EXPECT_EQ(WeeklyPointsOf({.ticket = 5, .won = false, .type = WinType::backgammon, .loser_pips = 2}), -57);
}

TEST(WeeklyPoints, ComeOnlyFromOnlineTablesAgainstStrangers) {
  const auto earns = [](Mode mode, SubMode sub_mode) {
    TableValues table;
    table.MyGameMode = mode;
    table.MySubGameMode = sub_mode;
    return EarnsWeeklyPoints(table);
  };
  EXPECT_FALSE(earns(Mode::Offline, SubMode::Normal));
  EXPECT_FALSE(earns(Mode::Offline, SubMode::Custom));
  EXPECT_FALSE(earns(Mode::Online, SubMode::Friends));
  EXPECT_FALSE(earns(Mode::Online, SubMode::Spectate));
  for (const SubMode sub_mode : {SubMode::Normal, SubMode::Ranked, SubMode::Custom}) {
    EXPECT_TRUE(earns(Mode::Online, sub_mode));
  }
}

constexpr int kCasualTable = 1;
constexpr int kFriendsTable = 3;
constexpr int kOfflineTable = 4;

struct Ending {
  const char* name;
  Seat own_seat;
  bool won;
  int ticket;
  Board final_board;
  const char* amount;
  const char* arrow;

  friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

// Against a person, who plays from a game of their own.
class WeeklyPointsOnScreen : public GameTest, public testing::WithParamInterface<Ending> {
 protected:
  WeeklyPointsOnScreen() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
    server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
  }
  ~WeeklyPointsOnScreen() override { Quit(); }

  void SitDown(Seat own_seat, int table = kCasualTable) {
    RemotePlayer& rival = rival_.emplace(options.settings, 2);
    rival.Do("wait 1");
    LocalPlayer me(LaunchToMenu());
    me.Do("wait 1");
    // Who sits down first has seat 1.
    if (own_seat == Seat::One) me.ChooseTable(table);
    rival.ChooseTable(table);
    me.ChooseTable(table);
    ASSERT_TRUE(game().WaitUntil([&] { return rival.Do("wait 0.017"), Game().isTurn(); }, 10'000));
    ASSERT_EQ(OwnSeat(), own_seat);
  }
  // As a match ends: the loser's pips are counted while the winner still has a checker to bear off.
  void End(const Board& final_board, Seat winner) {
    Board last_turn = final_board;
    winner == Seat::One ? last_turn.Move(26, 24) : last_turn.Move(-1, 1);
    MatchProbe::WriteBoard(last_turn.ToString());
    game().Wait(1);
    MatchProbe::WriteBoard(final_board.ToString());
    game().WaitFor("score:menu");
    game().Wait(3);
  }

  static std::vector<std::string> Arrows() { return PicturesInSight("icons/arrow"); }
  // How many of the texts in sight that read so stand under the seat's likeness on the score screen, within its width.
  static int UnderTheFaceOf(Seat seat, std::string_view text) {
    const Node face = PlayersService::instance->CardOf(seat).SS_Mimic;
    const Vec2 middle = face.WorldPosition();
    int found = 0;
    for (const Probe::Box& box : Probe::TextBounds(text)) {
      const Vec2 centre = box.top_left + box.size / 2;
      found += std::abs(centre.x - middle.x) < face.Size().x / 2 && centre.y > middle.y;
    }
    return found;
  }

  TestServer server{{"--test-moves"}};
  std::optional<RemotePlayer> rival_;
};

TEST_P(WeeklyPointsOnScreen, RiseWithAWinAndFallWithALoss) {
  const Ending& ending = GetParam();
  ASSERT_NO_FATAL_FAILURE(SitDown(ending.own_seat));
  // The casual table asks for no ticket.
  TableValues table = CurrentTable();
  table.RequiredTicket = ending.ticket;
  Core().ReplaceCurrentBoard(table);
  End(ending.final_board, ending.won ? ending.own_seat : Rival(ending.own_seat));
  EXPECT_TRUE(game().Shows(ending.amount));
  // The player's own, whoever won: under the player's card, with the level, and not under the rival's.
  EXPECT_EQ(UnderTheFaceOf(ending.own_seat, ending.amount), 1);
  EXPECT_EQ(UnderTheFaceOf(Rival(ending.own_seat), ending.amount), 0);
  EXPECT_THAT(Arrows(), ElementsAre(ending.arrow));
  // Heard, and gone at the end of that frame.
  EXPECT_EQ(Core().GetGroup(CoreMatcher::IncreaseDailyAndWeeklyPoints).Count(), 0);
}

// The loser has 30 pips left after a normal win, or 20 after a gammon.
INSTANTIATE_TEST_SUITE_P(
    WeeklyPoints, WeeklyPointsOnScreen,
    testing::Values(
        Ending{"WinInOne", Seat::One, true, 0, Board::WithCheckers({}, {6, 6, 6, 6, 6}), "15", "icons/arrow_up"},
        Ending{"GammonLossInOne", Seat::One, false, 3,
               Board::WithCheckers({24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 23, 23, 23, 23, 23}, {}), "-27",
               "icons/arrow_down"},
        Ending{"WinInTwo", Seat::Two, true, 0, Board::WithCheckers({19, 19, 19, 19, 19}, {}), "15", "icons/arrow_up"},
        Ending{"GammonLossInTwo", Seat::Two, false, 3,
               Board::WithCheckers({}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}), "-27", "icons/arrow_down"}),
    testing::PrintToStringParamName());

TEST_F(WeeklyPointsOnScreen, StayHiddenAfterAMatchAgainstTheComputerOrAFriend) {
  LocalPlayer(LaunchToMenu()).ChooseTable(kOfflineTable);
  ASSERT_TRUE(game().WaitUntil([] { return Game().isTurn(); }, 60));
  End(Board::WithCheckers({}, {6, 6, 6, 6, 6}), Seat::One);
  EXPECT_THAT(Arrows(), IsEmpty());
  EXPECT_FALSE(game().Shows("Weekly points"));

  ASSERT_NO_FATAL_FAILURE(SitDown(Seat::One, kFriendsTable));
  End(Board::WithCheckers({}, {6, 6, 6, 6, 6}), Seat::One);
  EXPECT_TRUE(game().Shows("You won!"));
  EXPECT_THAT(Arrows(), IsEmpty());
}

}  // namespace weekly_points_test
}  // namespace dicehaven
