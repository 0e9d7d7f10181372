/*
 * Tests the server's judgement of a match without any network. Reaches compares two boards under a
 * roll, SeatClocks counts turn time and reserve, Referee rules on the property changes players
 * write, and DrawRoll supplies the dice. Times are passed in as arguments, so a test can look at
 * second 1000 at once. The RefereeTest fixture keeps a room beside the referee and merges each
 * ruling into it, because later rulings are made against the room as it then stands.
 */
#include "server/rooms/referee.h"

#include <gmock/gmock.h>

#include <array>

#include "protocol/op_codes.h"
#include "rules/moves.h"

namespace dicehaven::server {
namespace referee_test {

using namespace std::chrono_literals;

// A roll that has come to rest: the rolling flag is cleared on each die. Dice are numbered from 1.
Roll Rolled(int first, int second) {
  Roll roll(first, second);
  for (int id = 1; id <= kDiceCount; ++id) roll[id].rolling = false;
  return roll;
}

// A set of dice has one bit for each die, with die 1 in the lowest bit: dice 1 and 2 give 1 + 2 =
// 3, and all four give 15.
constexpr DiceSet kFirst = 1, kSecond = 2, kBoth = 3, kAllFour = 15;

struct ReachCase {
  const char* what;
  Board from;
  Seat seat;
  Roll roll;
  DiceSet dice;
  Board to;
  bool reached;
};

// A step is written as the place it ends on and the number of the die it uses. Seat One moves
// upwards and seat Two downwards. With a roll of 3 and 5, {4, 1} takes a checker from 1 to 4 with
// die 1; the same board claimed for die 2 fails, as that die leads to 6. With 5 and 3 the checker
// must go 1 to 4 to 9, since the 5 first would land on 6, which the rival holds.
TEST(PlayCheck, AcceptsWhatTheRulesAllowAndNothingElse) {
  const Board opening = Board::Opening();
  const Board hit_ready = Board::WithCheckers({1, 1, 19}, {5, 24});
  // Place 0 is the bar of seat One, so the checker there has to enter before the one on 12 may
  // move.
  const Board on_bar = Board::WithCheckers({0, 12}, {6, 6, 4});
  // With a 6, the checker on 22 may be borne off to 26 although the die is larger than needed. The
  // one on 23 may not, because 22 stands behind it.
  const Board home = Board::WithCheckers({22, 23}, {1});
  const ReachCase cases[] = {
      {"one die", opening, Seat::One, Rolled(3, 5), kFirst, AfterSteps(opening, 1, {{4, 1}}), true},
      {"the other die on the same move", opening, Seat::One, Rolled(3, 5), kSecond, AfterSteps(opening, 1, {{4, 1}}),
       false},
      {"both dice, in whichever order is open", opening, Seat::One, Rolled(5, 3), kBoth,
       AfterSteps(opening, 1, {{4, 2}, {9, 1}}), true},
      {"onto a point the rival holds", opening, Seat::One, Rolled(5, 2), kFirst, AfterSteps(opening, 1, {{6, 1}}),
       false},
      {"a hit sends the blot to its bar", hit_ready, Seat::One, Rolled(4, 2), kFirst,
       AfterSteps(hit_ready, 1, {{5, 1}}), true},
      {"a hit left out", hit_ready, Seat::One, Rolled(4, 2), kFirst, Board::WithCheckers({1, 5, 19}, {5, 24}), false},
      {"the bar first", on_bar, Seat::One, Rolled(2, 3), kFirst, AfterSteps(on_bar, 12, {{14, 1}}), false},
      {"entering", on_bar, Seat::One, Rolled(2, 3), kSecond, AfterSteps(on_bar, 0, {{3, 2}}), true},
      {"bearing off the hindmost with a larger die", home, Seat::One, Rolled(6, 1), kFirst,
       AfterSteps(home, 22, {{26, 1}}), true},
      {"a larger die for one that is not the hindmost", home, Seat::One, Rolled(6, 1), kFirst,
       AfterSteps(home, 23, {{26, 1}}), false},
      {"four steps of a double", opening, Seat::Two, Rolled(2, 2), kAllFour,
       AfterSteps(opening, 24, {{22, 1}, {20, 2}, {18, 3}, {16, 4}}), true},
      {"a double's third step that was not played", opening, Seat::Two, Rolled(2, 2), kAllFour,
       AfterSteps(opening, 24, {{22, 1}, {20, 2}, {18, 3}}), false},
      {"no dice, no change", opening, Seat::Two, Rolled(2, 2), 0, opening, true},
  };
  for (const ReachCase& c : cases) {
    EXPECT_EQ(Reaches(c.from, c.seat, c.roll, c.dice, c.to), c.reached) << c.what;
  }
}

TEST(PlayCheck, AnOrderOfTheStackDoesNotCountButThePlacesDo) {
  const Board moved = AfterSteps(Board::Opening(), 12, {{15, 1}});
  Board::Records records = moved.checkers();
  // Swapping two records changes the order in which the board lists its checkers, not which places
  // are held.
  std::swap(records[0], records[29]);
  EXPECT_TRUE(SamePosition(Board(records), moved));
  EXPECT_FALSE(SamePosition(Board::Opening(), moved));
}

// A turn has 30 seconds and each seat a reserve of 30, so the first clock runs out after 60. Seat
// One uses 50, that is 20 beyond its turn, and keeps 10 of the reserve. Seat Two is held after 5
// of its 10 turbo seconds and loses nothing. Seat One's next turn therefore ends after 30 + 10 =
// 40.
TEST(SeatClocksTest, ATurnBeyondItsTimeEatsTheReserveForTheRestOfTheMatch) {
  const Clock::time_point start{};
  SeatClocks clocks;
  clocks.Start(Seat::One, SeatClocks::kTurnTime, start);
  EXPECT_EQ(clocks.RunsOutAt(), start + 60s);
  clocks.Start(Seat::Two, SeatClocks::kTurboTurnTime, start + 50s);
  EXPECT_EQ(clocks.ReserveLeft(Seat::One, start + 50s), 10s);
  EXPECT_EQ(clocks.RunsOutAt(), start + 50s + 40s);
  clocks.Hold(start + 55s);
  EXPECT_EQ(clocks.RunsOutAt(), std::nullopt);
  clocks.Start(Seat::One, SeatClocks::kTurnTime, start + 500s);
  EXPECT_EQ(clocks.ReserveLeft(Seat::Two, start + 500s), 30s);
  EXPECT_EQ(clocks.RunsOutAt(), start + 500s + 40s);
}

// A room of two people at the opening, with seat 1 on turn.
class RefereeTest : public testing::Test {
 protected:
  RefereeTest() {
    room.AddPlayer(bob);
    // The draw of the first turn is random, so seeds are tried, each with a fresh referee, until
    // seat 1 is drawn. The tests count on that seat.
    for (uint64_t seed = 1;; ++seed) {
      random.Seed(seed);
      referee = Referee();
      Judge(ann, {{RoomKeys::kStart, "3"}});
      Judge(ann, {{RoomKeys::kBoardData, Board::Opening().ToString()}, {RoomKeys::kGameState, "NormalGame"}});
      if (referee.DrawFirstTurn(room, random, start) == PropertyTable{{RoomKeys::kTurn, "1"}}) break;
    }
  }

  Ruling Judge(const QnmPlayer_Server& writer, const PropertyTable& changes, Clock::duration after = {}) {
    const Writer who{.seat = SeatWithId(room.SeatOf(writer.uniqueId).value_or(0)), .is_master = writer.MasterClient()};
    Ruling ruling = referee.Judge(room, who, changes, random, start + after);
    // The verdict is merged after the stored changes, so the server's word stands where both set
    // the same key.
    room.settings.CustomRoomProperties.Merge(ruling.stored);
    room.settings.CustomRoomProperties.Merge(ruling.verdict);
    return ruling;
  }

  RandomSource random{7};
  const Clock::time_point start{};
  QnmPlayer_Server ann{"ann", 1, "game"};
  QnmPlayer_Server bob{"bob", 2, "game"};
  QnmRoom_Server room{RoomSettings{.Name = "room"}, ann};
  Referee referee;
};

// Seat 1's time ends at 60 s. The rival may claim it from 58 s, and the server acts by itself at
// 62 s, which leaves two seconds either way for messages in transit. Looking at 61 s changes
// nothing, so the claim that follows is still judged on an open round.
TEST_F(RefereeTest, TheClockOfTheSeatOnTurnDecidesATimeOutWithAGraceForTheWire) {
  EXPECT_EQ(Judge(bob, {{RoomKeys::kGameState, "GameFinished"}}, 57s).refusal, "the clock of seat 1 still runs");
  EXPECT_EQ(referee.LookAtClocks(room, start + 61s), PropertyTable{});
  EXPECT_EQ(referee.NextLook(), start + 62s);
  const Ruling claim = Judge(bob, {{RoomKeys::kGameState, "GameFinished"}}, 58s);
  EXPECT_EQ(claim.refusal, "");
  EXPECT_EQ(claim.verdict.Get(RoomKeys::kServerSideWinner), "2-normal");
  EXPECT_EQ(referee.Forfeiter(), Seat::One);
}

// Once the round is closed there is no clock to watch, so no further look is planned.
TEST_F(RefereeTest, TheServerItselfEndsARoundWhoseClockHasRunOut) {
  EXPECT_EQ(referee.LookAtClocks(room, start + 62s).Get(RoomKeys::kServerSideWinner), "2-normal");
  EXPECT_FALSE(referee.RoundIsOpen());
  EXPECT_EQ(referee.NextLook(), std::nullopt);
}

TEST_F(RefereeTest, ADoubleHoldsTheDoublersClockAndGivesTheAnswerATurnsTime) {
  // The one who answers gets 30 seconds and no reserve, plus the two seconds of grace.
  referee.Hear(room, {.seat = Seat::One, .is_master = true}, OpCodes::Bet, "ProposingDoubleStack", start + 20s);
  EXPECT_EQ(referee.NextLook(), start + 20s + 30s + 2s);
  // The master answers only for the computer, never for a person.
  referee.Hear(room, {.seat = Seat::One, .is_master = true}, OpCodes::Bet, "TakeDoubleStack", start + 25s);
  EXPECT_EQ(referee.NextLook(), start + 20s + 30s + 2s);
  referee.Hear(room, {.seat = Seat::Two}, OpCodes::Bet, "TakeDoubleStack", start + 45s);
  // The doubler's turn begins again, and its reserve is whole.
  EXPECT_EQ(referee.NextLook(), start + 45s + 60s + 2s);
}

// Bob's pass key at 10 s stops the clock with no end set, so even at 1000 s nobody has lost on
// time.
TEST_F(RefereeTest, AClockHeldByAPassKeyWaitsForTheNextTurn) {
  Judge(bob, {{RoomKeys::Pass(1), "1"}}, 10s);
  EXPECT_EQ(referee.NextLook(), std::nullopt);
  EXPECT_EQ(referee.LookAtClocks(room, start + 1000s), PropertyTable{});
}

// Rounded up, so that the game is never told less than the server allows.
TEST_F(RefereeTest, AGameBackInTheMatchIsToldTheTurnsTimeThenTheReserveAndEachSeatsReserve) {
  // At 10.5 s the turn has 19.5 s left, told as 20. At 42.2 s the turn is 12.2 s over, which
  // leaves 17.8 s of reserve, told as 18. The pass at 50 s freezes the reserve at 10, so it is
  // still 10 at 55 s.
  EXPECT_EQ(referee.ClockOnTurn(start + 10500ms).value().ToText(), "20_NormalTurnTime_30_30");
  EXPECT_EQ(referee.ClockOnTurn(start + 42200ms).value().ToText(), "18_ExtraTime_18_30");
  Judge(bob, {{RoomKeys::Pass(1), "1"}}, 50s);
  EXPECT_EQ(referee.ClockOnTurn(start + 55s).value().ToText(), "10_ExtraTime_10_30");
  Judge(ann, {{RoomKeys::kManualDc, "ann"}, {RoomKeys::kGameState, "GameFinished"}}, 60s);
  EXPECT_EQ(referee.ClockOnTurn(start + 60s), std::nullopt) << "the round is over";
}

TEST_F(RefereeTest, AMoveCanBeTakenBackToTheTurnsStartAndTheTurnPassesOnlyOnceTheRollIsSpent) {
  // The numbers written here are only a request; the dice to play with are read back from what the
  // referee stored, which covers all four dice.
  const Ruling roll = Judge(ann, {{RoomKeys::Dice(1), "1_True_True"}, {RoomKeys::Dice(2), "2_True_True"}});
  ASSERT_EQ(roll.refusal, "");
  Roll dice;
  for (int id = 1; id <= kDiceCount; ++id) dice[id] = Die::Parse(roll.stored.Get(RoomKeys::Dice(id))).value();
  const Board opening = Board::Opening();
  const Steps first = StepWithHighestDie(opening, Seat::One, 12, dice);
  const std::string die = RoomKeys::Dice(first.front().diceId);
  // A die written with just its number has its flags down, which marks it as played.
  const PropertyTable move = {{RoomKeys::kBoardData, AfterSteps(opening, 12, first).ToString()},
                              {die, Die{.number = dice[first.front().diceId].number}.ToString()}};
  EXPECT_EQ(Judge(ann, move).refusal, "");
  // One die of the roll is still playable, so the turn may not pass yet.
  EXPECT_EQ(Judge(ann, {{RoomKeys::kTurn, "2"}}).refusal, "a die can still be played");
  const Die free_again{.number = dice[first.front().diceId].number, .available = true};
  EXPECT_EQ(Judge(ann, {{RoomKeys::kBoardData, opening.ToString()}, {die, free_again.ToString()}}).refusal, "");
  // Playing the same move a second time succeeds only if taking it back restored both the board
  // and the die.
  EXPECT_EQ(Judge(ann, move).refusal, "");
}

// Sixty thousand rolls fall on the 36 ordered pairs as a fair pair of dice would: a chi-square with 35 degrees of
// freedom stays under 66.6 but once in a thousand runs.
TEST(DrawRollTest, TheServersDiceAreFair) {
  RandomSource random;
  std::array<int, 36> counts{};
  constexpr int kRolls = 60'000;
  for (int i = 0; i < kRolls; ++i) {
    const Roll roll = DrawRoll(random);
    // Gives each ordered pair its own cell from 0 to 35: a 3 and a 5 fall in 2 * 6 + 4 = 16.
    ++counts[(roll[1].number - 1) * 6 + roll[2].number - 1];
    // Dice 3 and 4 count only in a double, where they repeat the number of die 1.
    ASSERT_EQ(roll.IsDouble(), roll[3].number == roll[1].number && roll[4].available);
  }
  double chi_square = 0;
  for (const int count : counts) chi_square += (count - kRolls / 36.0) * (count - kRolls / 36.0) / (kRolls / 36.0);
  EXPECT_LT(chi_square, 66.6);
}

}  // namespace referee_test
}  // namespace dicehaven::server
