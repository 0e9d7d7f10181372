/*
 * Checks which moves the rules offer, which dice a chosen move spends, and that whole games can be
 * played with them. Seat One moves up from its bar at 0 and bears off to 26; seat Two moves down
 * from its bar at 25 and bears off to -1. The calls work as a chain: Sources gives the checkers
 * that can move, Destinations their targets, and StepsTo the single steps, which are then played
 * on the board.
 */
#include "rules/moves.h"

#include <gmock/gmock.h>

#include "base/random.h"
#include "rules/result.h"

namespace dicehaven {
namespace moves_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Places = std::vector<Place>;

TEST(Moves, DestinationsOffered) {
  const struct {
    const char* name;
    Board board;
    Seat seat;
    Place from;
    Roll roll;
    // Places in ascending order, whatever the order of the dice. From 10 with 5 and 3, a block on
    // 15 leaves 13 and, by way of it, 18.
    Places offered;
  } cases[] = {
      {"both dice and their sum", Board::WithCheckers({10}, {1}), Seat::One, 10, {5, 3}, {13, 15, 18}},
      {"the sum by the open route", Board::WithCheckers({10}, {15, 15}), Seat::One, 10, {5, 3}, {13, 18}},
      {"no sum without a route", Board::WithCheckers({10}, {15, 15, 13, 13}), Seat::One, 10, {5, 3}, {}},
      {"a double stops at a block", Board::WithCheckers({5}, {13, 13}), Seat::One, 5, {4, 4}, {9}},
      {"a double stops at the edge", Board::WithCheckers({24}, {13}), Seat::Two, 13, {4, 4}, {1, 5, 9}},
      {"seat 1 enters with single dice", Board::WithCheckers({0}, {1}), Seat::One, 0, {6, 5}, {5, 6}},
      {"seat 2 may run on from the bar", Board::WithCheckers({24}, {25}), Seat::Two, 25, {6, 5}, {14, 19, 20}},
      {"but not past a waiting checker", Board::WithCheckers({24}, {25, 25}), Seat::Two, 25, {6, 5}, {19, 20}},
      {"the bar goes first", Board::WithCheckers({0, 10}, {1}), Seat::One, 10, {6, 5}, {}},
      {"single dice at home", Board::WithCheckers({19}, {1}), Seat::One, 19, {1, 2}, {20, 21}},
      {"no bearing off before all are home", Board::WithCheckers({24}, {3, 7}), Seat::Two, 3, {3, 6}, {}},
      {"the exact die bears off", Board::WithCheckers({22, 19}, {1}), Seat::One, 22, {3, 6}, {26}},
      {"a larger die waits for the hindmost", Board::WithCheckers({22, 21}, {1}), Seat::One, 22, {6, 5}, {}},
      {"and then bears it off", Board::WithCheckers({24}, {3, 2}), Seat::Two, 3, {6, 1}, {-1, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(Destinations(c.board, c.seat, c.from, c.roll), c.offered) << c.name;
}

TEST(Moves, SourcesJudgeEachDieAlone) {
  // With a 5, the checkers on 1 and 19 would land on seat Two's points 6 and 24, so 12 and 17
  // remain.
  EXPECT_THAT(Sources(Board::Opening(), Seat::One, {5, 5}), ElementsAre(12, 17));
  // The 6 would be open from 10, but the checker on the bar must enter first and cannot.
  EXPECT_THAT(Sources(Board::WithCheckers({0, 10}, {6, 6}), Seat::One, {6, 6}), IsEmpty());
  EXPECT_THAT(Sources(Board::WithCheckers({22}, {25, 10}), Seat::Two, {3, 3}), ElementsAre(25));
}

TEST(Moves, TwoDiceGoByTheRouteThatHits) {
  const Board board = Board::WithCheckers({10}, {15});
  // A step is a place and the index of the die that reaches it. Going by 15 hits the blot there,
  // so the 5 is played first wherever it stands in the roll.
  EXPECT_EQ(StepsTo(board, Seat::One, 10, 18, {5, 3}), (Steps{{15, 1}, {18, 2}}));
  EXPECT_EQ(StepsTo(board, Seat::One, 10, 18, {3, 5}), (Steps{{15, 2}, {18, 1}}));
  EXPECT_THAT(AfterSteps(board, 10, {{15, 1}, {18, 2}}).ToString(), ::testing::EndsWith("_0|2|25|0_0|1|18|0"));
  EXPECT_EQ(StepsTo(Board::WithCheckers({10}, {13, 13}), Seat::One, 10, 18, {5, 3}), (Steps{{15, 1}, {18, 2}}));
  EXPECT_THAT(StepsTo(board, Seat::One, 10, 17, {5, 3}), IsEmpty());
}

TEST(Moves, ChoiceOfDie) {
  const Board home = Board::WithCheckers({22}, {1});
  EXPECT_EQ(StepsTo(home, Seat::One, 22, 26, {6, 3}), (Steps{{26, 2}})) << "the exact die";
  // Neither 4 nor 5 is the exact 4 pips needed from 22 to 26 in this rule's terms, so the larger
  // die, the second, is spent.
  EXPECT_EQ(StepsTo(home, Seat::One, 22, 26, {4, 5}), (Steps{{26, 2}})) << "else the highest";
  EXPECT_EQ(StepWithHighestDie(home, Seat::One, 22, {3, 6}), (Steps{{26, 2}}));
  // The 6 is blocked on 19, so the highest die that can be played is the 1.
  EXPECT_EQ(StepWithHighestDie(Board::WithCheckers({13}, {19, 19}), Seat::One, 13, {6, 1}), (Steps{{14, 2}}));
  EXPECT_EQ(StepsTo(Board::WithCheckers({1}, {2}), Seat::One, 1, 13, {3, 3}),
            (Steps{{4, 1}, {7, 2}, {10, 3}, {13, 4}}));
}

TEST(Moves, RandomGamesEndAndEveryStepIsLegalAlone) {
  RandomSource random(8);
  for (int game = 0; game < 20; ++game) {
    Board board = Board::Opening();
    for (Seat seat = Seat::One; !ResultOnBoard(board); seat = Rival(seat)) {
      // Drawn in its own statement, because the order in which arguments are evaluated is
      // unspecified and a seed should give the same games everywhere.
      const int first = random.Range(1, 7);
      Roll roll(first, random.Range(1, 7));
      // Sources are asked for again after each move, until the dice are spent or blocked. A seat
      // that cannot move at all simply passes.
      for (Places sources; !(sources = Sources(board, seat, roll)).empty();) {
        Place from = random.Pick(sources);
        const Places offered = Destinations(board, seat, from, roll);
        ASSERT_FALSE(offered.empty());
        for (const auto [to, id] : StepsTo(board, seat, from, random.Pick(offered), roll)) {
          // The exchange returns the old flag while spending the die, so a step that used a die
          // twice would fail here.
          ASSERT_TRUE(std::exchange(roll[id].available, false));
          // Judged on the board as the earlier steps left it, so that a longer move cannot hide an
          // illegal stop.
          ASSERT_EQ(Landing(board, seat, from, roll[id].number), to);
          board.Move(std::exchange(from, to), to);
        }
      }
      ASSERT_EQ(Board::Parse(board.ToString()), board);
    }
  }
}

}  // namespace moves_test
}  // namespace dicehaven
