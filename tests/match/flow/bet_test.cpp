/*
 * Plays matches through the interface to check the doubling cube: who may offer it, what a take
 * costs, and how a drop or silence ends the game. Each test starts from the fixture's third turn,
 * with the player in seat one and 4900 coins left of 5000 after the entry fee. Rival answers
 * arrive as messages, or from a computer put in seat two.
 */
#include "kit/language/language_service.h"
#include "match/flow/board_data.h"
#include "match/flow/scoring.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "match/table_fixture.h"
#include "protocol/op_codes.h"

namespace dicehaven {
namespace bet_test {

class Cube : public TableFixture {
 protected:
  // To the third turn, the first in which the table allows a double.
  void SetUp() override {
    LaunchToMenu();
    Core().ReplaceCredit(5000);
    Game().isDoubleBetAllow(true);
    SitDownAs(Seat::One, kTableOfFee100);
    EXPECT_FALSE(game().CanTap("double"));
    PassTurnTo(Seat::Two);
    PassTurnTo(Seat::One);
  }

  void Offer() {
    Tap("double");
    Tap("double:accept");
  }
  // The turn must pass first: an offer heard during the player's own turn brings up no choice.
  void HearOffer() {
    PassTurnTo(Seat::Two);
    HearFromRival(OpCodes::Bet, "ProposingDoubleStack");
  }
  void PutComputerOnSeatTwo() { PlayerAt(Seat::Two)->ReplaceBot(BotType{}); }
  // Gives nullopt when no winner comes in time, so a test fails on its comparison instead of
  // reading a winner that is not there.
  std::optional<Seat> AwaitWinner() {
    if (!game().WaitUntil([] { return Game().isWinner(); })) return std::nullopt;
    return SeatOf(*Game().winnerEntity());
  }
};

// Takes cost 100, 200 and 400, each as much as the player has staked so far. With the entry fee
// that makes 800 a side, hence the 1,600 on show.
TEST_F(Cube, EachTakeDoublesTheStakeAndPassesTheCube) {
  Offer();
  EXPECT_FALSE(game().CanTap("roll"));
  HearFromRival(OpCodes::Bet, "TakeDoubleStack");
  EXPECT_EQ(OwnPurse().coins, 4800);
  EXPECT_TRUE(game().CanTap("roll"));
  PassTurnTo(Seat::One);
  EXPECT_FALSE(game().CanTap("double")) << "the rival holds the cube";

  HearOffer();
  Tap("doubled:accept");
  EXPECT_EQ(OwnPurse().coins, 4600);
  PassTurnTo(Seat::One);
  Offer();
  HearFromRival(OpCodes::Bet, "TakeDoubleStack");
  EXPECT_EQ(OwnPurse().coins, 4200);
  EXPECT_TRUE(game().Shows("1,600"));

  DeclareWinner({Seat::One});
  game().Wait(4);
  EXPECT_EQ(OwnPurse().coins, 4200 + 1600) << "the winner takes both stakes, not the table's prize";
}

// The figure on the cube is written in the language's digits, as every number of the game.
TEST_F(Cube, ShowsItsFigureInTheLanguagesDigits) {
  LanguageService::Pick(GameLanguage::Farsi);
  game().Wait(0.5);
  const auto shown = [&](const char* figure) { return std::ranges::count(game().Texts(), figure); };
  // Counted before the offer, since other texts may show the same figures; only the change belongs
  // to the cube.
  const auto ones = shown("۱"), twos = shown("۲");
  EXPECT_GE(ones, 1) << "the cube at rest";
  Offer();
  HearFromRival(OpCodes::Bet, "TakeDoubleStack");
  game().Wait(1);
  EXPECT_EQ(shown("۱"), ones - 1) << "the cube turned from its first figure";
  EXPECT_EQ(shown("۲"), twos + 1) << "to the next";
  EXPECT_EQ(shown("2"), 0);
}

TEST_F(Cube, NobodyPaysMoreThanTheyHaveOrForADoubleThatWasNotOffered) {
  HearFromRival(OpCodes::Bet, "TakeDoubleStack");
  HearFromRival(OpCodes::Bet, "ProposingDoubleStack");
  EXPECT_FALSE(game().CanTap("doubled:accept")) << "it is not the rival's turn";
  EXPECT_EQ(OwnPurse().coins, 4900);

  // The take would cost 100, but only 60 are there, so the purse stops at 0 and not at -40.
  Core().ReplaceCredit(60);
  HearOffer();
  Tap("doubled:accept");
  EXPECT_EQ(OwnPurse().coins, 0);
}

TEST_F(Cube, IsNotOfferedAfterTheRollOrInARace) {
  RollDice(6, 1);
  EXPECT_FALSE(game().CanTap("double"));
  // The checkers have passed each other, so no contact is left.
  SetBoard(Board::WithCheckers({20}, {9}));
  PassTurnTo(Seat::One);
  EXPECT_FALSE(game().CanTap("double"));
}

TEST_F(Cube, ADropLosesAndTheScoreScreenSaysWhy) {
  HearOffer();
  Tap("doubled:decline");
  EXPECT_EQ(AwaitWinner(), Seat::Two);
  game().WaitFor("score:menu");
  EXPECT_TRUE(game().Shows("You dropped the double"));
  EXPECT_FALSE(game().Shows("You forfeited the match"));
}

TEST_F(Cube, SilenceLosesAsIfThePlayerHadLeft) {
  HearOffer();
  // Still within the time allowed for an answer, so nothing may be decided yet.
  game().Wait(28);
  EXPECT_FALSE(Game().isWinner());
  EXPECT_EQ(AwaitWinner(), Seat::Two);
  game().WaitFor("score:menu");
  EXPECT_TRUE(game().Shows("You forfeited the match"));
}

TEST_F(Cube, TheComputerTakesEarlyOnAndTheTurnWaitsForIt) {
  PutComputerOnSeatTwo();
  Offer();
  game().WaitFor("roll");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Your rival takes the double"));
  // One take makes the value 1, though the cube's face then reads 2.
  EXPECT_EQ(Game().bet().value, 1);
  EXPECT_TRUE(PlayerAt(Seat::Two)->isDoublingCube());
}

TEST_F(Cube, TheComputersDropEndsTheMatch) {
  PutComputerOnSeatTwo();
  SetBoard(Board::WithCheckers({1, 1, 1}, {3, 3}));
  Offer();
  EXPECT_EQ(AwaitWinner(), Seat::One);
  game().WaitFor("score:menu");
  EXPECT_TRUE(game().Shows("Your rival dropped the double"));
  game().Wait(5);
  // The refused double adds nothing: 4900 plus the two entry fees of 100.
  EXPECT_EQ(OwnPurse().coins, 5100);
}

}  // namespace bet_test
}  // namespace dicehaven
