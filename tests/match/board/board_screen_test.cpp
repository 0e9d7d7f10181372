#include "base/text.h"
#include "driver/match_probe.h"
#include "engine/probe.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/board/checker_view.h"
#include "match/board/pointer_view.h"
#include "match/match_room.h"
#include "match/table_fixture.h"
#include "protocol/key_codes.h"
#include "rules/shots.h"

namespace dicehaven {
namespace board_screen_test {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class BoardScreen : public TableFixture {
 protected:
  void ExpectEveryCheckerInItsSlot() {
    game().Wait(1);
    for (const CheckerView* view : BackgammonSerivce::instance->checkerViews) {
      const Place place = view->LinkedEntity->positionX().Pos;
      const Node slot = PointerView::Of(place).Slot(view->LinkedEntity->positionY().Pos);
      EXPECT_LT((view->node().WorldPosition() - slot.WorldPosition()).Length(), 1) << place;
      EXPECT_TRUE(PointerView::Of(place).node().Contains(slot.WorldPosition())) << place;
    }
  }
};

// Written as seat 1 sees the board; `At` turns that into the places of the seat that plays.
class EitherSeat : public BoardScreen, public testing::WithParamInterface<Seat> {
 protected:
  void SetUp() override { SitDownAs(GetParam()); }
  Place At(Place place) const { return GetParam() == Seat::One ? place : Mirrored(place); }
  std::string Record(int id, Place place, int stack_index) const {
    return fmt::format("_{}|{}|{}|{}", id, SeatId(GetParam()), At(place), stack_index);
  }
};
INSTANTIATE_TEST_SUITE_P(BoardScreen, EitherSeat, testing::ValuesIn(kSeats));

TEST_P(EitherSeat, TapsPlayTheHighestDieAndABlotShowsItsDanger) {
  const Vec2 home = Probe::Locate(Point(At(24))).value();
  EXPECT_TRUE(home.x > 1800 && home.y > 720) << "the own home is at the bottom right";

  RollDice(6, 1);
  EXPECT_FALSE(game().CanTap("roll"));
  EXPECT_THAT(MatchProbe::LitCheckers(), UnorderedElementsAre(At(1), At(12), At(17), At(19)));
  Tap(Checker(At(12)));
  EXPECT_THAT(InRoom("BoardData"), EndsWith(Record(12, 18, 0)));
  EXPECT_EQ(InRoom("Dice1"), "6_False_False");
  EXPECT_TRUE(game().Shows("47%"));

  Tap(Checker(At(17)));
  EXPECT_THAT(InRoom("BoardData"), EndsWith(Record(7, 18, 1)));
  EXPECT_FALSE(game().Shows("47%"));
  EXPECT_THAT(MatchProbe::LitCheckers(), IsEmpty());
  ExpectEveryCheckerInItsSlot();
}

// At the player's turn the roll button comes into sight small, and grows to its size.
TEST_P(EitherSeat, TheRollButtonPopsUpAtThePlayersTurn) {
  const Node& button = BackgammonSerivce::instance->RollButton;
  PassTurnTo(GetParam() == Seat::One ? Seat::Two : Seat::One);
  ASSERT_FALSE(button.IsActive());
  PropertyTable changes = DiceProperties(Roll());
  changes.Set(RoomKeys::kTurn, std::to_string(SeatId(GetParam())));
  DizozezaMirror::WriteRoomProperties(changes);
  ASSERT_TRUE(game().WaitUntil([&] { return button.IsActive(); }, 2));
  EXPECT_LT(button.Scale(), 0.8f);
  game().Wait(0.5);
  EXPECT_FLOAT_EQ(button.Scale(), 1);
  EXPECT_TRUE(game().CanTap("roll"));
}

TEST_P(EitherSeat, ADragMovesOnlyToALitPoint) {
  RollDice(6, 5);
  game().Drag(Checker(At(1)), Point(At(6)));
  game().Drag(Checker(At(13)), Point(At(7)));
  ExpectEveryCheckerInItsSlot();
  EXPECT_EQ(InRoom("BoardData"), Board::Opening().ToString());
  EXPECT_THAT(MatchProbe::LitPoints(), IsEmpty());

  game().Drag(Checker(At(1)), Point(At(12)));
  ExpectEveryCheckerInItsSlot();
  EXPECT_THAT(InRoom("BoardData"), EndsWith(Record(14, 12, 5)));
  EXPECT_TRUE(BackgammonSerivce::instance->roll.IsPlayedOut());
}

TEST_P(EitherSeat, LeavingInTheMiddleOfATurnLeavesNothingLit) {
  RollDice(6, 1);
  ASSERT_THAT(MatchProbe::LitCheckers(), testing::Not(IsEmpty()));
  Tap("match:exit");
  Tap("exit:accept");
  game().WaitFor("score:menu");
  EXPECT_THAT(MatchProbe::LitCheckers(), IsEmpty());
  EXPECT_THAT(MatchProbe::LitPoints(), IsEmpty());
}

TEST_F(BoardScreen, WithoutTheBiggerDieSettingATapSelects) {
  SitDownAs(Seat::One);
  Core().isSettingMoveWithBiggerDice(false);
  RollDice(5, 3);
  Tap(Checker(12));
  EXPECT_THAT(MatchProbe::LitPoints(), ElementsAre(15, 17, 20));
  Tap(Checker(12));
  EXPECT_THAT(MatchProbe::LitPoints(), IsEmpty());
  Tap(Checker(12));
  Tap(Point(3));
  EXPECT_THAT(MatchProbe::LitPoints(), IsEmpty());

  Tap(Checker(12));
  EXPECT_FALSE(game().CanTap(Checker(17))) << "a destination takes the tap from the checkers on it";
  Tap(Point(17));
  EXPECT_THAT(InRoom("BoardData"), EndsWith("_12|1|17|3"));
}

// A refresh can come while a checker is selected, and some of the points it lights are empty.
TEST_F(BoardScreen, ARefreshOfTheLightsLeavesASelectionsPointsAlone) {
  SitDownAs(Seat::One);
  Core().isSettingMoveWithBiggerDice(false);
  RollDice(5, 3);
  Tap(Checker(12));
  Game().CreateEntity().isRefreshCheckerHighlights(true);
  game().Frame();
  EXPECT_THAT(game().Errors(), IsEmpty());
  EXPECT_THAT(MatchProbe::LitPoints(), ElementsAre(15, 17, 20));
  EXPECT_THAT(MatchProbe::LitCheckers(), UnorderedElementsAre(1, 12, 17, 19));
}

// The rival played a 1 and had no move for its 2, which the local seat could play. A refresh is due in the frame that
// hears the turn handed over with the dice cleared: it must not light the new turn with the last one's roll, or those
// checkers would stay lit beside the next roll's and answer no tap.
TEST_F(BoardScreen, TheTurnHandedOverLightsOnlyTheNextRollsCheckers) {
  SitDownAs(Seat::Two);
  SetBoard(Board::WithCheckers({1, 1}, {5, 4, 3, 3, 2}));
  PassTurnTo(Seat::One);
  PropertyTable rivals_roll = DiceProperties(Roll(1, 2));
  rivals_roll.Set(RoomKeys::Dice(1), Die{.number = 1}.ToString());
  DizozezaMirror::WriteRoomProperties(rivals_roll);
  game().Wait(1);
  ASSERT_THAT(MatchProbe::LitCheckers(), IsEmpty());

  Game().CreateEntity().isRefreshCheckerHighlights(true);
  PropertyTable handed_over = DiceProperties(Roll());
  handed_over.Set(RoomKeys::kTurn, "2");
  DizozezaMirror::OnOfflineMessageReceived(
      {.content = kRoomProperties.ToText(handed_over), .keyCode = QnmKeyCodes::OnRoomPropertiesUpdate});
  game().Frame();
  EXPECT_THAT(MatchProbe::LitCheckers(), IsEmpty()) << "nothing is rolled yet";

  RollDice(4, 4);
  EXPECT_THAT(MatchProbe::LitCheckers(), ElementsAre(4));
}

TEST_F(BoardScreen, TheBarGoesFirstAndAHitSendsTheRivalToIts) {
  SitDownAs(Seat::Two);
  Core().isSettingMoveWithBiggerDice(false);
  SetBoard(Board::WithCheckers({19, 1}, {25, 25, 10}));
  RollDice(6, 5);
  Tap(Checker(10));
  EXPECT_THAT(MatchProbe::LitPoints(), IsEmpty());
  Tap(Checker(25));
  EXPECT_THAT(MatchProbe::LitPoints(), ElementsAre(19, 20));
  Tap(Point(19));
  EXPECT_THAT(InRoom("BoardData"), EndsWith("_1|2|19|0_0|1|0|0"));
  ExpectEveryCheckerInItsSlot();
}

TEST_F(BoardScreen, TheOnlyMovableCheckerMovesByItselfWithoutTouchingTheSettings) {
  SitDownAs(Seat::One);
  Core().isSettingMoveWithBiggerDice(false);
  Core().isPlusSettingAutoMoveWithOneMoveOption(true);
  SetBoard(Board::WithCheckers({3}, {1}));
  RollDice(2, 2);
  game().Wait(2);
  EXPECT_THAT(InRoom("BoardData"), EndsWith("_0|1|11|0"));
  EXPECT_FALSE(Core().isSettingMoveWithBiggerDice());
}

TEST_F(BoardScreen, ATurnHasOneRoll) {
  SitDownAs(Seat::One);
  RollDice(6, 1);
  MatchProbe::ForceDice(2, 2);
  BackgammonSerivce::instance->OnRollDiceClicked();
  game().Wait(1);
  EXPECT_EQ(InRoom("Dice1"), "6_True_True");
}

TEST_F(BoardScreen, MalformedTextsLeaveThePositionPlayable) {
  SitDownAs(Seat::One);
  RollDice(6, 1);
  MatchProbe::WriteBoard(ReplaceAll(Board::Opening().ToString(), "12|1|12|4", "12|1|12|-1"));
  DizozezaMirror::WriteRoomProperties({{"Dice1", "9_True_True"}, {"Dice2", "nonsense"}});
  game().Wait(0.5);
  Tap(Checker(12));
  EXPECT_THAT(InRoom("BoardData"), EndsWith("_12|1|18|0"));
}

TEST_F(BoardScreen, FifteenCheckersFitAPointABarAndATray) {
  SitDownAs(Seat::One);
  SetBoard(Board::WithCheckers({20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, {25}));
  ExpectEveryCheckerInItsSlot();
  EXPECT_TRUE(game().Shows("15"));

  MatchProbe::WriteBoard(
      ReplaceAll(StartingBoard(TestGameMode::OpponentDeadAndHomeOccupied).ToString(), "25|14", "25|99"));
  ExpectEveryCheckerInItsSlot();
}

// A board applied writes only the places whose piles changed, and a move elsewhere still changes the shots at a blot.
TEST_F(BoardScreen, ABlotsDangerFollowsAMoveThatLeavesItsPileAlone) {
  SitDownAs(Seat::One);
  const auto danger_at = [](Place place) -> std::optional<float> {
    const GameEntityRef pointer = BackgammonSerivce::instance->GetEntityWithPointer(place);
    if (!pointer->hasDangerPercentageOfLoneChecker()) return std::nullopt;
    return pointer->dangerPercentageOfLoneChecker().value;
  };
  const Board near = Board::WithCheckers({10, 1, 1}, {16, 24});
  const Board far = Board::WithCheckers({10, 1, 1}, {22, 24});
  ASSERT_NE(CountShots(near, Seat::One, 10), CountShots(far, Seat::One, 10));
  for (const Board& board : {near, far, near}) {
    SetBoard(board);
    EXPECT_EQ(danger_at(10), CountShots(board, Seat::One, 10));
    EXPECT_EQ(danger_at(1), std::nullopt);
  }
}

// What the count is made of: the board as the player sees it, the rival's places behind each blot, and, while the rival
// is on the bar, the rolls that hit.
TEST_F(BoardScreen, ABlotsCountKeepsWhatItIsMadeOf) {
  SitDownAs(Seat::One);
  const Board board = Board::WithCheckers({10, 1, 1}, {16, 25, 24, 24});
  SetBoard(board);
  ASSERT_TRUE(Game().hasPointerState());
  const std::vector<int>& state = Game().pointerState().value;
  ASSERT_EQ(state.size(), 26u);
  EXPECT_EQ(state[1], -2);
  EXPECT_EQ(state[10], -1);
  EXPECT_EQ(state[16], 1);
  EXPECT_EQ(state[24], 2);
  EXPECT_EQ(state[25], 1);
  EXPECT_EQ(state[0], 0);

  const GameEntityRef blot = BackgammonSerivce::instance->GetEntityWithPointer(10);
  ASSERT_TRUE(blot->hasEnemyDistance());
  std::vector<int> behind;
  for (size_t pips = 0; pips < blot->enemyDistance().value.size(); ++pips) {
    if (blot->enemyDistance().value[pips]) behind.push_back(static_cast<int>(pips));
  }
  EXPECT_EQ(behind, (std::vector<int>{6, 14, 15}));
  EXPECT_FALSE(BackgammonSerivce::instance->GetEntityWithPointer(1)->hasEnemyDistance());

  ASSERT_TRUE(blot->hasDangerPercentageOfLoneCheckerArray());
  int hits = 0;
  for (const std::vector<int>& row : blot->dangerPercentageOfLoneCheckerArray().value) {
    for (const int hit : row) hits += hit;
  }
  EXPECT_EQ(hits, CountShots(board, Seat::One, 10));
  EXPECT_EQ(blot->dangerPercentageOfLoneCheckerArray().value[0], std::vector<int>(7, 0));
}

}  // namespace board_screen_test
}  // namespace dicehaven
