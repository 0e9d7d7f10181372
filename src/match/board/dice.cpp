/*
 * Turns a request to roll into a throw and keeps the dice on the board in step with the room's
 * properties. A click or the automatic roll raises a request entity; the system that answers it
 * draws the numbers but only writes them to the room. The dice themselves change in ApplyDice,
 * which takes a properties update, stores each die in the match's roll and mirrors it onto the
 * entity that DiceView listens to. A timer then ends the rolling state.
 */
#include "app/game_controller.h"
#include "base/log.h"
#include "base/random.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/board/dice_view.h"
#include "match/match_room.h"

namespace dicehaven {
namespace {

// Shorter than the 0.62-second tumble in DiceView, so a die counts as at rest, and a double
// sounds, about 0.12 seconds before that tween ends.
constexpr float kRollingSeconds = 0.5f;
constexpr float kAutoRollDelaySeconds = 0.1f;

BackgammonSerivce& Match() { return *BackgammonSerivce::instance; }

// Zero means that no number is forced. The die is drawn even when its number is then replaced, so
// a forced throw takes as many draws from Random() as a free one.
int Throw(int forced) {
  const int drawn = ThrowDie(Random());
  return forced != 0 ? forced : drawn;
}

void Mirror(const Die& state, GameEntity& die) {
  // Raised even for a used die, so that its listeners always hear it go.
  die.isAvailableToPlay(true);
  // A used die leaves here with its entity's number and rolling state untouched.
  if (!state.available) return die.isAvailableToPlay(false);
  die.ReplaceDice(state.number);
  die.isRolling(state.rolling);
  if (state.rolling) die.ReplaceDecreasingTimer(kRollingSeconds);
}

class CreateDiceSystem final : public InitializeSystem {
 public:
  using InitializeSystem::InitializeSystem;

  void Initialize() override {
    for (const DiceView* view : Match().diceViews) {
      GameEntity& die = game.CreateEntity();
      die.AddId(view->id);
      die.AddDice(0);
      die.Listen(*view);
    }
  }
};

// The dice outlive a match, and one that was left in mid-turn would hand its roll to the next.
class ClearDiceWithStartGameSystem final : public GameReactiveSystem {
 public:
  explicit ClearDiceWithStartGameSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame), Added(GameMatcher::ResetGame)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    // Replaced before the dice lose their availability, because DiceView::OnAvailableToPlayRemoved
    // reads the roll to decide whether a die stays in the corner.
    Match().roll = Roll();
    for (GameEntity& die : game.GetGroup(GameMatcher::Dice)) die.isAvailableToPlay(false);
    for (const DiceView* view : Match().diceViews) view->Hide();
    Match().RollButton.SetActive(false);
    Match().ClickProhibitor.SetActive(false);
  }
};

class ClickeOnDiceWithTurnForAutoRollSystem final : public GameReactiveSystem {
 public:
  explicit ClickeOnDiceWithTurnForAutoRollSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Turn)) {}

 private:
  bool Filter(const GameEntity& player) const override {
    return player.isTurn() && player.isSelf() && core.isSettingAutoRoll();
  }
  void Execute(GameEntity&) override {
    GameController::instance->DoActionWithDelay(kAutoRollDelaySeconds, [this] {
      // Asked again after the delay, since the turn may have passed or the flag may have been set
      // meanwhile.
      if (IsOwnTurn() && !game.isAvoidAutoRoll()) game.CreateEntity().isOnDiceRollClicked(true);
    });
  }
};

class EditDiceWithRoomPropertiesSystem final : public GameReactiveSystem {
 public:
  explicit EditDiceWithRoomPropertiesSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnRoomPropertiesUpdate)) {}

 private:
  bool Filter(const GameEntity& update) const override { return update.hasOnQnRoomPropertiesUpdate(); }
  void Execute(GameEntity& update) override { ApplyDice(update.onQnRoomPropertiesUpdate().propertiesThatChanged); }
};

class ProcessOnRollDiceClickedSystem final : public GameReactiveSystem {
 public:
  explicit ProcessOnRollDiceClickedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnDiceRollClicked)) {}

 private:
  bool Filter(const GameEntity& request) const override { return request.isOnDiceRollClicked(); }
  // A batch makes one throw at most, however many requests it holds.
  void ExecuteBatch(Batch<GameEntity>) override {
    game.isAvoidAutoRoll(false);
    if (!game.hasGameState() || game.gameState().State != GameState::NormalGame || !SeatOnTurn()) return;
    if (IsOwnTurn()) {
      // The button and the automatic roll can both ask, and a turn has one roll.
      if (Match().ClickProhibitor.IsActive() || Match().roll.IsMade()) return;
      // Covers the gap until ApplyDice has stored the roll: until then IsMade() can't stop a
      // second request.
      Match().ClickProhibitor.SetActive(true);
    }

    // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open;
    // with both calls inside Roll(...), the second die could be drawn first.
    const int first = Throw(Match().dice1Forced);
    PropertyTable changes = DiceProperties(Roll(first, Throw(Match().dice2Forced)));
    changes.Set(RoomKeys::kLastRoller, UniqueIdOf(*game.turnEntity()));
    DizozezaMirror::WriteRoomProperties(changes);
  }
};

class RemoveRollingWithDecreasingTimerSystem final : public GameReactiveSystem {
 public:
  explicit RemoveRollingWithDecreasingTimerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::DecreasingTimer)) {}

 private:
  bool Filter(const GameEntity& die) const override {
    // Other entities may carry a timer, hence the check for a die. A value of exactly zero still
    // counts as running.
    return die.hasDice() && die.hasDecreasingTimer() && die.decreasingTimer().Value < 0;
  }
  void Execute(GameEntity& die) override {
    die.RemoveDecreasingTimer();
    die.isRolling(false);
  }
};

// While the flag is set, DiceView plays no sound for a double, so it is cleared whenever a turn
// begins, whoever's it is.
class RemovePressedUndoThisTurnWithTurnSystem final : public GameReactiveSystem {
 public:
  explicit RemovePressedUndoThisTurnWithTurnSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Turn)) {}

 private:
  bool Filter(const GameEntity& player) const override { return player.isTurn(); }
  void Execute(GameEntity&) override { game.isHasPressedUndoThisTurn(false); }
};

}  // namespace

// An update may name only some dice: with die 2 alone in it, the others keep their state. A
// malformed die is skipped in the same way and doesn't lift the click prohibitor.
void ApplyDice(const PropertyTable& properties) {
  for (int id = 1; id <= kDiceCount; ++id) {
    const std::string* text = properties.Find(RoomKeys::Dice(id));
    if (!text) continue;
    const std::optional<Die> state = Die::Parse(*text);
    if (!state) {
      Log::Warning("A malformed die is ignored: {:.40}", *text);
      continue;
    }
    // Stored before mirroring, so that listeners reading the match's roll find the new state.
    Match().roll[id] = *state;
    Mirror(*state, *Match().GetDie(id));
    Match().ClickProhibitor.SetActive(false);
    if (state->number != 0) Match().RollButton.SetActive(false);
  }
}

// The counterpart of ApplyDice: it writes every die under its id, counted from 1, so a new throw
// also overwrites what the extra dice held.
PropertyTable DiceProperties(const Roll& roll) {
  PropertyTable properties;
  for (int id = 1; id <= kDiceCount; ++id) properties.Set(RoomKeys::Dice(id), roll[id].ToString());
  return properties;
}

BackgammonDiceFeature::BackgammonDiceFeature(Contexts& contexts) : Feature("DiceFeature") {
  Add<CreateDiceSystem>(contexts);
  Add<ClearDiceWithStartGameSystem>(contexts);
  Add<ClickeOnDiceWithTurnForAutoRollSystem>(contexts);
  Add<EditDiceWithRoomPropertiesSystem>(contexts);
  Add<ProcessOnRollDiceClickedSystem>(contexts);
  Add<RemoveRollingWithDecreasingTimerSystem>(contexts);
  Add<RemovePressedUndoThisTurnWithTurnSystem>(contexts);
}

}  // namespace dicehaven
