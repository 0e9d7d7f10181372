#include "base/text.h"
#include "driver/match_probe.h"
#include "engine/probe.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/board/checker_view.h"
#include "match/board/pointer_view.h"
#include "match/flow/player_view.h"
#include "match/flow/seats.h"
#include "match/flow/table_list.h"
#include "match/match_room.h"
#include "match/table_fixture.h"
#include "protocol/key_codes.h"
#include "protocol/op_codes.h"
#include "rules/shots.h"
#include "support/log_lines.h"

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

// The own card stands on the right and the rival's on the left, each with the pennant of its side and its flag on the
// face of that side in the search's panel. Where a clock counts the seconds of a turn, they stand clear of the pennant.
TEST_P(EitherSeat, EachCardWearsTheMarksOfItsSide) {
  TableValues online = CurrentTable();
  online.MyGameMode = TableValues::GameMode::Online;
  Core().ReplaceCurrentBoard(online);
  const PlayersService& players = *PlayersService::instance;
  for (const auto& [seat, side] : {std::pair{GetParam(), &players.right}, {Rival(GetParam()), &players.left}}) {
    const PlayerView& card = players.CardOf(seat);
    EXPECT_EQ(card.node().Parent(), side->beside_board) << SeatId(seat);
    EXPECT_EQ(card.FlagRight.IsActive(), side == &players.right) << SeatId(seat);
    EXPECT_EQ(card.FlagLeft.IsActive(), side == &players.left) << SeatId(seat);
    EXPECT_EQ(card.MM_Mimic.Parent(), side->on_matchmaking) << SeatId(seat);

    PassTurnTo(seat);
    const Node& pennant = side == &players.right ? card.FlagRight : card.FlagLeft;
    const Probe::Box mark{pennant.WorldPosition() - pennant.Size() / 2, pennant.Size()};
    const auto seconds = Probe::TextBounds(std::to_string(static_cast<int>(PlayerAt(seat)->decreasingTimer().Value)));
    ASSERT_THAT(seconds, testing::SizeIs(1)) << SeatId(seat);
    EXPECT_FALSE(seconds[0].Overlaps(mark)) << SeatId(seat);
  }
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

TEST_P(EitherSeat, ADragTracesTheHeadingOfItsPointer) {
  RollDice(6, 5);
  const bool was_enabled = Log::IsEnabled();
  Log::SetEnabled(true);
  {
    const LogLines log;
    game().Drag(Checker(At(1)), Point(At(6)));
    EXPECT_THAT(log.Starting("angle2: "), testing::SizeIs(log.Starting("angle1: ").size()));
    // At the slot itself, where the drag begins, there is no heading.
    EXPECT_THAT(log.Starting("angle1: "), testing::Contains("angle1: NaN"));
    EXPECT_THAT(log.Starting("angle3: "),
                testing::SizeIs(testing::AllOf(testing::Gt(0u), testing::Lt(log.Starting("angle1: ").size()))));
  }
  Log::SetEnabled(was_enabled);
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

// Turned to the side of seat 2, the checkers land again from the lowest place up, each pile from its top checker down.
TEST_F(BoardScreen, TurnedToASeatTheCheckersLandPlaceByPlaceFromEachPilesTop) {
  struct Landings final : IRecheckPositionsListener {
    void OnRecheckPositions(GameEntity& checker) override {
      seen.emplace_back(checker.positionX().Pos, checker.positionY().Pos);
    }
    std::vector<std::pair<int, int>> seen;
  } landings;
  LaunchToMenu();
  for (GameEntity& checker : Game().GetGroup(GameMatcher::Checker)) checker.Listen(landings);
  ASSERT_NO_FATAL_FAILURE(SeatAs(Seat::Two));
  game().Wait(1);
  ASSERT_FALSE(landings.seen.empty());
  ASSERT_EQ(landings.seen.size() % (2 * kCheckersPerSeat), 0u);
  for (auto turn = landings.seen.begin(); turn != landings.seen.end(); turn += 2 * kCheckersPerSeat) {
    EXPECT_TRUE(std::is_sorted(turn, turn + 2 * kCheckersPerSeat, [](const auto& one, const auto& other) {
      return std::pair(one.first, -one.second) < std::pair(other.first, -other.second);
    }));
  }
}

// A landing puts its pile's slots back in the order in which they are drawn, whatever moved them meanwhile.
TEST_F(BoardScreen, ALandingDrawsItsPilesSlotsInTheirOrderAgain) {
  SitDownAs(Seat::One);
  const PointerView& point = PointerView::Of(12);
  std::vector<int> order;
  for (int slot = 0; slot < kCheckersPerSeat; ++slot) order.push_back(point.Slot(slot).SiblingIndex());
  point.Slot(0).BringToFront();
  point.Slot(3).SetSiblingIndex(0);
  ASSERT_NE(point.Slot(0).SiblingIndex(), order[0]);
  BackgammonSerivce::instance->GetTopChecker(12)->isRecheckPositions(true);
  game().Wait(1);
  for (int slot = 0; slot < kCheckersPerSeat; ++slot) EXPECT_EQ(point.Slot(slot).SiblingIndex(), order[slot]) << slot;
}

// A checker that changes place clears the mark of the point under a finger, though the finger still drags.
TEST_F(BoardScreen, ACheckerThatChangesPlaceClearsTheMarkUnderADrag) {
  SitDownAs(Seat::One);
  RollDice(6, 5);
  const auto hovered = [] {
    std::vector<Place> places;
    for (const GameEntity& pointer : Game().GetGroup(GameMatcher::Pointer)) {
      if (pointer.isHovering()) places.push_back(pointer.id().id);
    }
    return places;
  };
  const Vec2 from = Probe::Locate(Checker(1)).value(), to = Probe::Locate(Point(7)).value();
  Probe::Press(from);
  for (int step = 1; step <= 10; ++step) {
    game().Frame();
    Probe::Move(from + (to - from) * static_cast<float>(step) / 10);
  }
  game().Frame();
  ASSERT_THAT(hovered(), ElementsAre(7));
  // The rival's top checker at 6 goes to 5.
  const std::string opening = Board::Opening().ToString();
  ASSERT_THAT(opening, testing::HasSubstr("_4|2|6|4_"));
  MatchProbe::WriteBoard(ReplaceAll(opening, "_4|2|6|4_", "_4|2|5|0_"));
  ASSERT_TRUE(game().WaitUntil([] { return MatchProbe::HeldPosition().board != Board::Opening().ToString(); }, 2));
  game().Frame();
  EXPECT_TRUE(BackgammonSerivce::instance->GetTopChecker(1)->hasDragging());
  EXPECT_THAT(hovered(), IsEmpty());
  Probe::Release(to);
  game().Frame();
}

// An idle tap's dust is told to the others of the room by anyone in it, one without a seat as well; a tap on a lit
// point makes none.
TEST_F(BoardScreen, AnIdleTapTellsTheRoomOfItsDustFromAnySeatOrNone) {
  SitDownAs(Seat::One);
  const auto dust_told = [] {
    std::vector<std::string> texts;
    for (const CoreEntity& request : Core().GetGroup(CoreMatcher::SendOnlineMessage)) {
      if (request.sendOnlineMessage().OpCode == OpCodes::NewDirt) texts.push_back(request.sendOnlineMessage().Message);
    }
    return texts;
  };
  game().Tap(Point(20));
  EXPECT_THAT(dust_told(), ElementsAre("20"));
  game().Wait(1);
  Game().selfEntity()->isSelf(false);
  game().Tap(Point(9));
  EXPECT_THAT(dust_told(), ElementsAre("9"));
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
