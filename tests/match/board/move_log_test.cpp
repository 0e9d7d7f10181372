#include "ecs/ecs.h"
#include "match/table_fixture.h"
#include "rules/shots.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace move_log_test {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::SizeIs;

// A developer's build, whose log is on.
class MoveLog : public TableFixture {
 protected:
  MoveLog() { options.settings.debug = true; }
};

std::string RecordOn(const CheckerRecord& record, Place place, int stack_index) {
  return ToString(CheckerRecord{record.id, record.owner, place, stack_index});
}

// A tap with the bigger die's setting on moves at once, and the log follows the move from the board it read to the
// checker's new record, the checkers' flights and the danger of the blot it leaves.
TEST_F(MoveLog, AMoveAtOnceIsLoggedStepByStep) {
  SitDownAs(Seat::One);
  RollDice(6, 1);
  const Board opening = Board::Opening();
  const CheckerRecord top = *opening.Top(12);
  LogLines log;
  Tap(Checker(12));
  EXPECT_THAT(log(), IsSupersetOf({
                         WarningLine("Checker data (before): " + opening.ToString()),
                         WarningLine("goes into single tap"),
                         WarningLine("goes into single tap 2"),
                         WarningLine("goes into single tap 3"),
                         WarningLine("goes into single tap 4.3"),
                         WarningLine("goes into single tap 5"),
                         InfoLine(ToString(opening.checkers().front())),
                         InfoLine(ToString(opening.checkers().back())),
                         InfoLine("oldCheckerData: " + ToString(top)),
                         InfoLine("newCheckerData: " + RecordOn(top, 18, 0)),
                         InfoLine("setting room props:"),
                         InfoLine("OnPositionY 0"),
                         ErrorLine("refresh highlight 1"),
                     }));
  Board after = opening;
  after.Move(12, 18);
  EXPECT_THAT(log.Starting("#Test#"), SizeIs(CountShots(after, Seat::One, 18)));
  EXPECT_THAT(log(), Contains(InfoLine("#Test#0,5=1"))) << "a one and a six from the rival's 12";
  EXPECT_THAT(log.Starting("goes into single tap 4."), SizeIs(1));

  log.Clear();
  Tap(Checker(17));
  EXPECT_THAT(log(), Contains(WarningLine("goes into single tap 4.1"))) << "onto its own checker";
}

// Each point that a selection lights is logged with the rule that offers it: 1 for one die, 3 and 4 for the point
// passed with the lower die and the end of both.
TEST_F(MoveLog, ASelectionLogsTheRuleOfEachLitPoint) {
  SitDownAs(Seat::One);
  Core().isSettingMoveWithBiggerDice(false);
  RollDice(5, 3);
  LogLines log;
  Tap(Checker(12));
  EXPECT_EQ(log.Starting("goes into"), std::vector<std::string>{"goes into double tap"});
  EXPECT_THAT(log.Starting("pointerInTheDestination.isHighlighted "),
              testing::ElementsAre(
                  "pointerInTheDestination.isHighlighted 1, 15", "pointerInTheDestination.isHighlighted 1, 17",
                  "pointerInTheDestination.isHighlighted 3, 15", "pointerInTheDestination.isHighlighted 4, 20"));
  log.Clear();
  Tap(Checker(12));
  EXPECT_EQ(log.Starting("goes into"), (std::vector<std::string>{"goes into single tap", "goes into single tap 1"}));
}

// At home a selection's points are the home's rules: 12 for a point, 14 for the tray by a larger die than the way
// left; and a move at once onto a blot is a hit.
TEST_F(MoveLog, AtHomeTheRulesAreThoseOfTheHomeAndAHitIsLogged) {
  SitDownAs(Seat::One);
  Core().isSettingMoveWithBiggerDice(false);
  SetBoard(Board::WithCheckers({24, 22, 20}, {1, 1, 2}));
  RollDice(6, 4);
  LogLines log;
  Tap(Checker(20));
  EXPECT_THAT(log.Starting("pointerInTheDestination.isHighlighted "),
              testing::ElementsAre("pointerInTheDestination.isHighlighted 12, 24",
                                   "pointerInTheDestination.isHighlighted 14, 26"));

  Core().isSettingMoveWithBiggerDice(true);
  Tap(Checker(20));
  PassTurnTo(Seat::Two);
  PassTurnTo(Seat::One);
  SetBoard(Board::WithCheckers({12, 12}, {18}));
  RollDice(6, 1);
  log.Clear();
  Tap(Checker(12));
  EXPECT_THAT(log(), Contains(WarningLine("goes into single tap 4.2")));
}

// At home each die that lights a checker says how: 4 past the tray by the hindmost, 5 to the tray exactly, 6 to a
// point with one checker, 7 to a point of its own. A tap then bears off, and a checker that every die takes past the
// tray while another stands behind it has no move.
TEST_F(MoveLog, BearingOffLogsHowEachDieLightsAndMoves) {
  SitDownAs(Seat::One);
  SetBoard(Board::WithCheckers({24, 24, 23, 22}, {1, 1, 2}));
  LogLines log;
  RollDice(6, 1);
  for (const char* kind : {"4", "5", "6", "7"})
    EXPECT_THAT(log.Starting(std::string(kind) + "Adding highlight to checker: "), SizeIs(1)) << kind;
  EXPECT_THAT(log.Starting("3Adding highlight to checker: "), SizeIs(0));

  log.Clear();
  Tap(Checker(22));
  EXPECT_THAT(log(), Contains(WarningLine("goes into single tap 4.6")));
  EXPECT_EQ(InRoom("Dice1"), "6_False_False");

  PassTurnTo(Seat::Two);
  PassTurnTo(Seat::One);
  SetBoard(Board::WithCheckers({24, 20}, {1, 1, 2}));
  RollDice(6, 5);

  log.Clear();
  Tap(Checker(24));
  EXPECT_THAT(log(), Contains(WarningLine("goes into single tap 4.5")));
  EXPECT_THAT(log.Starting("goes into single tap 5"), SizeIs(0)) << "nothing is written";
}

// A turn is logged by the roll button and each die, and a blot's danger by whether rivals wait on the bar.
TEST_F(MoveLog, TheTurnAndEachShotAtABlotAreLogged) {
  SitDownAs(Seat::One);
  LogLines log;
  PassTurnTo(Seat::Two);
  EXPECT_THAT(log(), IsSupersetOf({InfoLine("OnAnyTurn1"), InfoLine("dice check: Dice1"), InfoLine("dice check: Dice2"),
                                   InfoLine("dice check: Dice3"), InfoLine("dice check: Dice4")}));
  EXPECT_THAT(log.Starting("dice check: Dice1"), SizeIs(1)) << "once a turn";

  PassTurnTo(Seat::One);
  const auto expect_marks = [&](const Board& board, const char* marked) {
    log.Clear();
    SetBoard(board);
    EXPECT_THAT(log.Starting(marked), SizeIs(CountShots(board, Seat::One, 5))) << marked;
  };
  expect_marks(Board::WithCheckers({1, 1, 5}, {12, 12}), "#Test#");
  expect_marks(Board::WithCheckers({1, 1, 5}, {25, 12, 12}), "#Test1#");
  expect_marks(Board::WithCheckers({1, 1, 5}, {25, 25, 12}), "#Test2#");
}

}  // namespace move_log_test

}  // namespace dicehaven
