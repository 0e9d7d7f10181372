/*
 * Lets the local player take back moves of the current turn, the newest first. A
 * `CreateUndoOption` request becomes an option that holds a board text and the ids of the dice to
 * free. A click writes the newest option to the room and destroys it, so further clicks go back
 * further. `UndoAvailable` follows the options and switches the button, and all options go when
 * the turn's countdown runs out or one game gives way to another.
 */
#include "match/flow/undo.h"

#include <algorithm>

#include "base/log.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/match_room.h"
#include "rules/result.h"

namespace dicehaven {
namespace {

GameGroup UndoOptions() { return Game().GetGroup(GameMatcher::UndoOption); }

class RemoveUndoOptionsWithChangeTurnTimerSystem final : public GameReactiveSystem {
 public:
  explicit RemoveUndoOptionsWithChangeTurnTimerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::DecreasingTimer)) {}

 private:
  bool Filter(const GameEntity& countdown) const override {
    // Other countdowns may carry a `DecreasingTimer` too, hence the check of the flag. The value
    // has to be below zero: a countdown just set to 0 does not clear the options yet.
    return countdown.isChangeTurnTimer() && countdown.hasDecreasingTimer() && countdown.decreasingTimer().Value < 0;
  }
  void Execute(GameEntity&) override { UndoOptions().DestroyAll(); }
};

// An option left from a match that ended in mid-turn would write its board into the next.
class RemoveUndoOptionsBetweenGamesSystem final : public GameReactiveSystem {
 public:
  explicit RemoveUndoOptionsBetweenGamesSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Winner), Added(GameMatcher::ResetGame),
                           Added(GameMatcher::StartGame)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override { UndoOptions().DestroyAll(); }
};

class CreateAndRemoveUndoAvailableSystem final : public GameReactiveSystem {
 public:
  explicit CreateAndRemoveUndoAvailableSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, AddedOrRemoved(GameMatcher::UndoOption)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    // Worked out afresh from the options that are left, so a batch that both adds and removes some
    // needs no special care.
    game.isUndoAvailable(!UndoOptions().IsEmpty() && IsOwnTurn());
    if (!BackgammonSerivce::instance->UndoDebugTexts) return;
    for (int id = 1; id <= kDiceCount; ++id)
      Log::Info("dice {}: {}", id, BackgammonSerivce::instance->roll[id].ToString());
  }
};

class CreateAndRemoveUndoOptionsWithCreateUndoOptionSystem final : public GameReactiveSystem {
 public:
  explicit CreateAndRemoveUndoOptionsWithCreateUndoOptionSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::CreateUndoOption)) {}

 private:
  bool Filter(const GameEntity& request) const override { return request.hasCreateUndoOption(); }
  void Execute(GameEntity& request) override {
    // On another's turn the request yields no option, but it is destroyed below all the same.
    if (IsOwnTurn()) {
      GameEntity& option = game.CreateEntity();
      option.AddUndoOption(request.createUndoOption().Data, request.createUndoOption().DiceIds);
      // The ids need only rise with age, as the undo looks for the highest. It also removes the
      // highest, so counting gives no id twice: after one undo the next option takes the freed
      // number.
      option.AddId(UndoOptions().Count() + 1);
    }
    request.Destroy();
  }
};

class ProcessOnUndoClickedSystem final : public GameReactiveSystem {
 public:
  explicit ProcessOnUndoClickedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnUndoClicked)) {}

 private:
  // The winning move stands, although the server has yet to say so.
  bool Filter(const GameEntity& request) const override {
    return request.isOnUndoClicked() && !UndoOptions().IsEmpty() && !ResultOnBoard(BackgammonSerivce::instance->board);
  }

  // Several clicks in one batch undo a single move, because the requests themselves are not looped
  // over.
  void ExecuteBatch(Batch<GameEntity>) override {
    const BackgammonSerivce& match = *BackgammonSerivce::instance;
    Log::Warning("undo 1");
    game.isHasPressedUndoThisTurn(true);
    match.ClickProhibitor.SetActive(true);
    Log::Warning("undo 2");
    // The move being taken back may have used the last die and started the countdown, which would
    // pass the turn in spite of the undo.
    if (game.isChangeTurnTimer()) {
      Log::Warning("undo 3");
      game.isChangeTurnTimer(false);
    }
    // All checkers are marked, moved or not, and before the older board is written, so the mark is
    // there when that board arrives.
    for (GameEntity& checker : game.GetGroup(GameMatcher::Checker)) checker.isMovingWithUndo(true);
    Log::Warning("undo 4");

    // `max` needs a non-empty range, which `Filter` has made sure of.
    GameEntity& newest = *std::ranges::max(UndoOptions().ToList(), {}, [](auto* option) { return option->id().id; });
    PropertyTable changes;
    for (const int id : newest.undoOption().DiceIds) {
      // The die keeps its number and only becomes available again: undoing a move that used dice 1
      // and 2 frees both with the values they had.
      changes.Set(RoomKeys::Dice(id), Die{.number = match.DiceNum(id), .available = true}.ToString());
    }
    changes.Set(RoomKeys::kBoardData, newest.undoOption().Data);
    // Board and dice travel in one write; apart, a client could see the old board with the dice
    // still used.
    DizozezaMirror::WriteRoomProperties(changes);
    // Removing the option makes `CreateAndRemoveUndoAvailableSystem` run again, which takes the
    // button away after the last one.
    newest.Destroy();
  }
};

class UndoView_Rewritten final : public View,
                                 public IAnyUndoAvailableListener,
                                 public IAnyUndoAvailableRemovedListener {
  void Create() override {
    Game().Listen(*this);
    Expose("OnUndoClicked", [] { Game().CreateEntity().isOnUndoClicked(true); });
  }
  // At turbo tables the button stays hidden although options are made there too.
  void OnAnyUndoAvailable(GameEntity&) override { node().SetActive(!CurrentTable().TurboMode); }
  void OnAnyUndoAvailableRemoved(GameEntity&) override { node().SetActive(false); }
};
REGISTER_VIEW(UndoView_Rewritten);

}  // namespace

BackgammonUndoFeature::BackgammonUndoFeature(Contexts& contexts) : Feature("UndoFeature") {
  Add<RemoveUndoOptionsWithChangeTurnTimerSystem>(contexts);
  Add<RemoveUndoOptionsBetweenGamesSystem>(contexts);
  Add<CreateAndRemoveUndoAvailableSystem>(contexts);
  Add<CreateAndRemoveUndoOptionsWithCreateUndoOptionSystem>(contexts);
  Add<ProcessOnUndoClickedSystem>(contexts);
}

}  // namespace dicehaven
