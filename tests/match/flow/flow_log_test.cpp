#include "match/flow/seats.h"
#include "match/table_fixture.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace flow_log_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::SizeIs;

// A developer's build, whose log is on.
class FlowLog : public TableFixture {
 protected:
  FlowLog() {
    options.settings.debug = true;
    LaunchToMenu();
  }
};

// The seats made at the join, the players' cards, a turn played out and its undo.
TEST_F(FlowLog, TheSeatsATurnAndItsUndoAreLogged) {
  LogLines log;
  SitDownAs(Seat::One);
  EXPECT_THAT(log.Starting("#Destroy# player"), ElementsAre("#Destroy# player0"));
  EXPECT_THAT(log.Starting("#Destroy# self"), ElementsAre("#Destroy# self0"));
  EXPECT_THAT(log(), IsSupersetOf({WarningLine("Creating player join room 52"),
                                   ErrorLine("Rematch Eligibility Removed: GameStart")}));

  EXPECT_THAT(log.Starting("custom prop set for player"), Not(SizeIs(0)));
  EXPECT_THAT(log(), IsSupersetOf({InfoLine("key: RankDivision"), InfoLine("key: Name")}));
  EXPECT_THAT(log.Starting("val: "), SizeIs(log.Starting("key: ").size()));

  RollDice(6, 1);
  Tap(Checker(12));
  Tap(Checker(17));
  EXPECT_THAT(log(), Contains(InfoLine("areAllDicesPlayed")));
  log.Clear();
  Tap("undo");
  EXPECT_THAT(log.Starting("undo "), ElementsAre("undo 1", "undo 2", "undo 3", "undo 4"));
  EXPECT_THAT(log(), Contains(WarningLine("undo 3"))) << "the turn was about to pass";
}

// The board's verdict in the room of this process, with the rounds it compares.
TEST_F(FlowLog, AWinOnTheBoardIsLogged) {
  SitDownAs(Seat::One);
  SetBoard(Board::WithCheckers({24}, {3}));
  RollDice(2, 1);
  LogLines log;
  Tap(Checker(24));
  game().WaitFor("score:next");
  EXPECT_THAT(log(), Contains(WarningLine("WIN 1")));
  EXPECT_THAT(log.Starting("WIN 2: "), Not(SizeIs(0)));
  EXPECT_THAT(log.Starting("WIN 3: "), SizeIs(0));
  EXPECT_THAT(log.Starting("win flow, lastPlayedRound: "), SizeIs(1));
}

// The room of this process gives no time-out; a player's time that runs out all the same ends the match.
TEST_F(FlowLog, TheClocksEndsAreLogged) {
  SitDownAs(Seat::One);
  LogLines log;
  game().Wait(40);
  EXPECT_THAT(log(), Contains(InfoLine("Turn timer removal 2")));

  PlayerAt(Seat::One)->isTimesUp(true);
  game().Wait(1);
  EXPECT_THAT(log(), IsSupersetOf({InfoLine("dc flow: 6"), InfoLine("dc flow: 7"), InfoLine("dc fellow: 5")}));
}

}  // namespace flow_log_test
}  // namespace dicehaven
