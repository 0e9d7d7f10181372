#pragma once

#include <array>
#include <string>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "rules/board.h"
#include "rules/die.h"
#include "rules/test_layouts.h"

namespace dicehaven {

class CheckerView;
class DiceView;
class PointerView;

// What a developer may bend in a match. Outside debug mode they start as here, whatever the scene says.
struct MatchTestSwitches {
  // 0 leaves it to chance.
  int dice1Forced = 0;
  int dice2Forced = 0;
  int FirstTurn = 0;
  bool AutoPlay = false;
  bool FastBotMatchmaking = false;
  bool NoBots = false;
  bool UnlimmitedTurnTime = false;
  bool UndoDebugTexts = false;
  TestGameMode TestMode = TestGameMode::NormalMode;
};

// How a seat's pieces look. Its player card fills this in.
struct SeatLook {
  // Face n at n - 1. Empty for the default dice.
  std::vector<Sprite> DiceSetSprites;
  bool CheckerSetIsGolden = false;
};

// The match screen's service: the parts of the board, the position it shows, and the roll, exit and rematch buttons.
class BackgammonSerivce final : public Service<BackgammonSerivce>, public MatchTestSwitches, public IAnyTurnListener {
 public:
  BackgammonSerivce();

  // The number a die showed last; it is kept when the die is used.
  int DiceNum(int id) const;
  bool IsDiceAvailableToPlay(int id) const;
  GameEntityRef GetEntityWithPointer(Place place) const;
  GameEntityRef GetDie(int id) const;
  GameEntityRef GetChecker(const CheckerRecord& record) const;
  // None on an empty place.
  GameEntityRef GetTopChecker(Place place) const;
  bool IsTheTopChecker(const GameEntity& checker) const;
  // The view that seat 1 sees that place on; null for a number that is no place.
  PointerView* GetPointerView(Place id) const;
  // The board string a match starts with.
  std::string GetRawCheckerString() const { return StartingBoard(TestMode).ToString(); }

  SeatLook& LookOf(Seat seat) { return looks_[SeatId(seat) - 1]; }
  // Raises the dust of an idle tap on the board; false while every puff is in use.
  bool PlayDirt(Vec2 position) const;

  void OnRollDiceClicked();
  // Forfeits the match.
  void OnExitGameClicked();
  // Plays an offline table again. Online matches agree on a rematch instead.
  void OnRematchClicked();
  // Clicks anything that is lit, or ends the turn when nothing is.
  void TestAutoPlay();

  // The last well-formed board and dice that the room has sent. The entities mirror them.
  Board board = Board::Opening();
  Roll roll;

  // Seconds for one turn.
  float TurnTimer = Field("turnTimer");
  const bool CheckersDebugTexts = Field("checkersDebugTexts");
  const bool PointersDebugTexts = Field("pointersDebugTexts");

  // Shown from an action until the room echoes it; it swallows taps on the board and the action buttons.
  const Node ClickProhibitor = Field("clickProhibitor");
  const Node RollButton = Field("rollButton");
  // The picture of the table's board.
  const Image MainBoard = Field("mainBoard");
  const Node Air = Field("air");
  const Particles checkerKillParticleSystem = Field("hitEffect");
  const Particles UndoParticleSystem = Field("undoEffect");

  std::vector<PointerView*> pointerViews;
  // Seat 1's checkers by id, then seat 2's.
  std::vector<CheckerView*> checkerViews;
  std::vector<DiceView*> diceViews;

 private:
  void Create() override;
  void Start() override;
  void OnAnyTurn(GameEntity& player) override;

  void ReadTestSwitches();
  Routine OfferRoll(GameEntityRef player);

  const std::vector<Particles> dirts_ = Field("dirts");
  std::array<SeatLook, 2> looks_;
  RoutineHandle offering_roll_;
  RoutineHandle auto_play_;
};

}  // namespace dicehaven
