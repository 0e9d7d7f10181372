/*
 * Checks the board's text form, its moves and the judgements built on it: race, win chance, dice
 * and match results. Most tests set up a position with WithCheckers, seat One's places first, and
 * compare the outcome with exact text or a number. A checker is written as id|seat|place|index,
 * where the index is its height in the stack.
 */
#include "rules/board.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "rules/die.h"
#include "rules/result.h"
#include "rules/test_layouts.h"
#include "rules/win_chance.h"

namespace dicehaven {
namespace board_test {

using ::testing::EndsWith;
using ::testing::StartsWith;

TEST(Board, OpeningHas167PipsASideAndReadsBack) {
  const Board board = Board::Opening();
  EXPECT_THAT(board.ToString(), AllOf(StartsWith("0|1|19|0_1|1|19|1_"), EndsWith("_14|2|24|1")));
  EXPECT_EQ(PipCount(board, Seat::One), 167);
  EXPECT_EQ(PipCount(board, Seat::Two), 167);
  for (int mode = 0; mode <= static_cast<int>(TestGameMode::Custom); ++mode) {
    const Board layout = StartingBoard(TestGameMode{mode});
    EXPECT_EQ(Board::Parse(layout.ToString()), layout) << mode;
  }
}

TEST(Board, RefusesMalformedText) {
  const std::string opening = Board::Opening().ToString();
  // Swaps the final record, seat Two's checker 14, for a faulty one and leaves the rest valid.
  // Among the faults are an id used twice (13), the rival's bar (0) and a point that seat One
  // holds (19).
  const auto with_last_record = [&](const char* record) { return ReplaceAll(opening, "14|2|24|1", record); };
  for (const char* record : {"", "14|2|24", "14|2|24|1|0", "14|2|x|1", "15|2|24|1", "14|3|24|1", "14|2|27|0",
                             "14|2|24|-1", "13|2|24|1", "14|2|0|0", "14|2|26|0", "14|2|19|5", "14|2|24|1_14|2|24|1"}) {
    EXPECT_FALSE(Board::Parse(with_last_record(record))) << record;
  }
  EXPECT_FALSE(Board::Parse(""));
}

TEST(Board, StacksOnTheHighestIndexWhateverItIs) {
  // Checker 4 already has the largest int as its index, so adding one for the newcomer would
  // overflow. Checker 7, the top one on 17, must still end above it.
  auto board = Board::Parse(ReplaceAll(Board::Opening().ToString(), "4|1|19|4", "4|1|19|2147483647"));
  ASSERT_TRUE(board);
  board->Move(17, 19);
  EXPECT_EQ(board->Top(19)->id, 7);
  EXPECT_TRUE(Board::Parse(board->ToString()));
}

TEST(Board, HitAppendsTheMoverAndThenTheRivalOnItsBar) {
  Board board = Board::WithCheckers({3, 0}, {5, 25});
  // The hit checker gets index 1 on place 25, as another one waits there at index 0.
  board.Move(3, 5);
  EXPECT_THAT(board.ToString(), EndsWith("_0|1|5|0_0|2|25|1"));
  board.Move(25, 5);
  EXPECT_THAT(board.ToString(), EndsWith("_0|2|5|0_0|1|0|1"));
}

TEST(Board, RaceBeginsWhenTheSidesHavePassed) {
  EXPECT_TRUE(IsRace(Board::WithCheckers({12}, {11})));
  EXPECT_FALSE(IsRace(Board::WithCheckers({12}, {13})));
  // A checker on the bar at 25 still has to pass the one on 24.
  EXPECT_FALSE(IsRace(Board::WithCheckers({24}, {25})));
}

TEST(Board, WinChanceWeighsPipsAndPosition) {
  EXPECT_EQ(WinChanceOfSeatOne(Board::Opening()), 50);
  // Seat One needs 14 pips and seat Two 34; the lead of 20 at 0.15 a pip adds 3 to an even 50.
  EXPECT_FLOAT_EQ(WinChanceOfSeatOne(Board::WithCheckers({18, 18}, {17, 17})), 53);
  // Two home points that make a prime, 13, against a blot and a checker on the bar, -21.5; and 13 pips ahead.
  EXPECT_FLOAT_EQ(WinChanceOfSeatOne(Board::WithCheckers({19, 19, 20, 20}, {25, 10})), 86.45f);
  // However hopeless the position, the chance stays above zero.
  EXPECT_FLOAT_EQ(WinChanceOfSeatOne(Board::WithCheckers({0, 0, 0}, {1, 1})), 0.01f);
}

TEST(Die, RollIsWrittenAsFourRecords) {
  const Roll plain(6, 1);
  EXPECT_EQ(plain[2].ToString(), "1_True_True");
  // Dice are indexed from 1. A plain roll leaves the third and fourth at number 0 and unavailable;
  // a double fills them.
  EXPECT_EQ(plain[3].ToString(), "0_False_True");
  EXPECT_EQ(Roll(4, 4)[4].ToString(), "4_True_True");
  EXPECT_EQ(Die::Parse("4_true_FALSE"), (Die{4, true, false}));
  for (const char* text : {"", "4_True", "7_True_True", "-1_False_False", "0_True_False", "x_True_True", "4_Yes_No"}) {
    EXPECT_FALSE(Die::Parse(text)) << text;
  }
}

TEST(MatchResult, WinTypeFollowsTheLosersCheckers) {
  const auto text = [](const Board& board) { return ResultOnBoard(board).value().ToString(); };
  EXPECT_FALSE(ResultOnBoard(Board::WithCheckers({24}, {1})));
  EXPECT_EQ(text(Board::WithCheckers({}, {18})), "1-normal");
  // A loser's checker on the bar makes a backgammon, even when its others are off.
  EXPECT_EQ(text(Board::WithCheckers({}, {25})), "1-backgammon");
  EXPECT_EQ(text(Board::WithCheckers({6}, {})), "2-backgammon");
  // Point 7 lies just outside seat Two's home, and none of the fifteen is off, hence a gammon.
  EXPECT_EQ(text(Board::WithCheckers({7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {})), "2-gammon");

  EXPECT_EQ(ResultOfForfeit(Board::WithCheckers({3}, {7}), Seat::One).ToString(), "2-normal");
  // Seat One's checker is in the winner's home both times. The winner's own checker, on 7 and then
  // on 6, decides whether that counts as a backgammon.
  EXPECT_EQ(ResultOfForfeit(Board::WithCheckers({3}, {6}), Seat::One).ToString(), "2-backgammon");
}

TEST(MatchResult, ReadsNamesAndNumbersOnly) {
  EXPECT_EQ(MatchResult::Parse("2-gammon"), (MatchResult{Seat::Two, WinType::gammon}));
  EXPECT_EQ(MatchResult::Parse("1-2"), (MatchResult{Seat::One, WinType::backgammon}));
  for (const char* text : {"0", "", "3-normal", "1-Gammon", "1-3", "1-"})
    EXPECT_FALSE(MatchResult::Parse(text)) << text;
}

}  // namespace board_test
}  // namespace dicehaven
