/*
 * Plays turns on the fixture's table and reads the outcome from the room's properties, the
 * controls in reach and the services behind them. The first tests take moves back, at once or just
 * before the turn passes, and leave a match in mid-turn; the last changes the board and checks the
 * figures derived from it. A turn with no move left passes by itself after a delay, so the length
 * of the waits decides what is seen.
 */
#include "match/board/backgammon_service.h"
#include "match/match_room.h"
#include "match/table_fixture.h"

namespace dicehaven {
namespace undo_test {

using Undo = TableFixture;

TEST_F(Undo, TakesMovesBackOneByOneAndHoldsTheTurn) {
  SitDownAs(Seat::One);
  RollDice(6, 1);
  EXPECT_FALSE(game().CanTap("undo"));
  Tap(Checker(12));
  const std::string after_first = InRoom("BoardData");
  Tap(Checker(17));

  // Both dice are spent by now, so the turn is about to pass; three seconds later it must still be
  // seat 1's.
  Tap("undo");
  game().Wait(3);
  EXPECT_EQ(InRoom("Turn"), "1");
  EXPECT_EQ(InRoom("BoardData"), after_first);
  EXPECT_EQ(InRoom("Dice1"), "6_False_False");
  EXPECT_EQ(InRoom("Dice2"), "1_True_False");
  Tap("undo");
  EXPECT_EQ(InRoom("BoardData"), Board::Opening().ToString());
  EXPECT_FALSE(game().CanTap("undo"));

  // From 12 to 19 is seven points, so this one drag spends both the 6 and the 1.
  game().Drag(Checker(12), Point(19));
  game().Wait(1.5);
  EXPECT_TRUE(game().CanTap("undo"));
  game().Wait(1.5);
  EXPECT_EQ(InRoom("Turn"), "2");
  EXPECT_FALSE(game().CanTap("undo"));
}

TEST_F(Undo, OfAMoveThatLeftNoOtherKeepsTheTurnHoweverQuickItIs) {
  SitDownAs(Seat::One);
  // From 10 the 1 is blocked at 11, and after the 6 has led to 16 the 1 is blocked at 17, so one
  // move ends the turn.
  SetBoard(Board::WithCheckers({10}, {11, 11, 17, 17}));
  RollDice(6, 1);
  // The bare tap is used here because the fixture's own would add 0.7 s before the undo.
  game().Tap(Checker(10));
  game().WaitFor("undo");
  game().Tap("undo");
  game().Wait(3);
  EXPECT_EQ(InRoom("Turn"), "1");
}

TEST_F(Undo, DoesNotOutliveAMatchLeftInMidTurn) {
  SitDownAs(Seat::One);
  RollDice(6, 1);
  Tap(Checker(12));
  Tap("match:exit");
  Tap("exit:accept");
  game().WaitFor("score:menu");
  Tap("score:menu");
  game().Wait(2);

  SitDownAs(Seat::One);
  EXPECT_FALSE(game().CanTap("undo"));
  EXPECT_EQ(BackgammonSerivce::instance->board, Board::Opening());
  EXPECT_FALSE(BackgammonSerivce::instance->IsDiceAvailableToPlay(2));
}

using Analyses = TableFixture;

TEST_F(Analyses, FollowTheBoardAndStartAfreshWithEachGame) {
  SitDownAs(Seat::Two);
  EXPECT_THAT(game().Texts(), testing::AllOf(testing::Contains("167").Times(2), testing::Contains("50%").Times(2)));

  // Seat 1 has 25 and 5 points to go, 30 in all; seat 2 has 9 and 9, which makes 18.
  SetBoard(Board::WithCheckers({0, 20}, {9, 9}));
  PassTurnTo(Seat::One);
  // The chances read to two decimals at most, without the zeros that would end them.
  EXPECT_THAT(game().Texts(), testing::IsSupersetOf({"30", "18", "26.7%", "73.3%"}));
  EXPECT_EQ(Game().firstBlood().playerId, 2);

  SetBoard(Board::WithCheckers({20, 20}, {9, 9}));
  PassTurnTo(Seat::Two);
  EXPECT_TRUE(Game().isRace());
  const float chance = Core().winningChance().player1Chance;
  // The board changes but no turn passes, and the chance must stay as it was.
  SetBoard(Board::WithCheckers({20, 20}, {1}));
  EXPECT_EQ(Core().winningChance().player1Chance, chance);

  Game().CreateEntity().isStartGame(true);
  game().Wait(1);
  EXPECT_EQ(Core().winningChance().player1Chance, 50);
  EXPECT_FALSE(Game().hasFirstBlood());
}

}  // namespace undo_test
}  // namespace dicehaven
