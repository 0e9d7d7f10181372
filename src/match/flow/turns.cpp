/*
 * Ends turns by a countdown and hands them to the other seat. New board data with all dice used,
 * or a report that no move is available, starts the countdown on the client that owns the turn.
 * When it runs out, that client writes cleared dice and the next turn to the room, and
 * `GiveTurnTo` puts the `Turn` flag on a seat. The views show the local player the time left, with
 * a button to cut it short, and a banner when no move is possible.
 */
#include "match/flow/turns.h"

#include "app/game_controller.h"
#include "base/log.h"
#include "engine/clock.h"

#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/flow/board_data.h"
#include "match/flow/flow_features.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "match/match_systems.h"

namespace dicehaven {
namespace {

// Also the full length of the slider in `TurnView`, whatever time a countdown starts with.
constexpr float kSecondsToUndo = 2;
constexpr float kSecondsAfterComputer = 0.2f;
constexpr float kSecondsAtTurbo = 0.05f;
constexpr float kSecondsAfterNoMove = 0.5f;

// The button that ends the own turn at once, and drains while it would end by itself.
class TurnView final : public Service<TurnView>,
                       public IAnyChangeTurnTimerListener,
                       public IAnyChangeTurnTimerRemovedListener,
                       public IDecreasingTimerListener {
  void Create() override { Expose("OnFinishNowClicked", &TurnView::OnFinishNowClicked); }
  void Start() override { Game().Listen(*this); }

  void OnAnyChangeTurnTimer(GameEntity&) override { ShowFinishNow(IsOwnTurn()); }
  // A new countdown may be running by the time the removal is reported; the button then stays for
  // it.
  void OnAnyChangeTurnTimerRemoved(GameEntity&) override { ShowFinishNow(Game().isChangeTurnTimer() && IsOwnTurn()); }
  // The computer's turn and the rival's end on a countdown too, which nobody sees: the slider drains only while its
  // button shows, and takes the countdown's time as it comes into sight.
  void OnDecreasingTimer(GameEntity&, float seconds) override {
    // One second left of two fills half the slider; the half second after a missing move starts it
    // at a quarter.
    if (shown_) timer_slider_.SetFill(seconds / kSecondsToUndo);
  }

  void ShowFinishNow(bool shown) {
    shown_ = shown;
    finish_now_.SetActive(shown);
    const GameEntityRef countdown = Game().changeTurnTimerEntity();
    if (shown && countdown && countdown->hasDecreasingTimer())
      OnDecreasingTimer(*countdown, countdown->decreasingTimer().Value);
  }

  // Brings the countdown to zero and leaves the handover to the system that watches it, so a turn
  // ends the same way with or without the click. Nothing happens if the countdown has gone
  // already.
  void OnFinishNowClicked() {
    ShowFinishNow(false);
    if (Game().isChangeTurnTimer()) Game().changeTurnTimerEntity()->ReplaceDecreasingTimer(0);
  }

  Node finish_now_ = Field("finishNow");
  Gauge timer_slider_ = Field("timerSlider");
  bool shown_ = false;
};
REGISTER_VIEW(TurnView);

class GeneralBackgammonMiscViews final : public View, public IAnyNoMoveAvailableListener {
  void Start() override { Game().Listen(*this); }

  void OnAnyNoMoveAvailable(GameEntity&) override {
    // Otherwise the routine of an earlier report would hide the banner in the middle of the new
    // one.
    StopAllRoutines();
    StartRoutine(ShowBanner());
  }

  Routine ShowBanner() {
    banner_.SetActive(true);
    banner_.FadeTo(1, 0.2f);
    // The fade-in is not awaited, so the two seconds include it. The fade-out is awaited, as
    // hiding the node at once would cut it off; the banner stays for about 2.2 seconds in all.
    co_await Seconds(2);
    co_await banner_.FadeTo(0, 0.2f);
    banner_.SetActive(false);
  }

  Node banner_ = Field("noMoveBanner");
};
REGISTER_VIEW(GeneralBackgammonMiscViews);

struct CreateChangeTurnAndAddTimerWithBoardDataSystem final : RoomPropertySystem {
  explicit CreateChangeTurnAndAddTimerWithBoardDataSystem(Contexts& contexts)
      : RoomPropertySystem(contexts, RoomKeys::kBoardData) {}
  // The board's text is not read; its arrival is just the moment to check whether the dice are
  // used up.
  void OnValue(const std::string&) override { StartChangeTurnTimerIfPlayedOut(); }
};

struct CreateChangeTurnAndAddTimerWithNoMoveAvailableSystem final : GameReactiveSystem {
  explicit CreateChangeTurnAndAddTimerWithNoMoveAvailableSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::NoMoveAvailable)) {}
  bool Filter(const GameEntity& report) const override { return report.isNoMoveAvailable(); }
  // The weekly record, whose systems run before the match's, counts the dice left in the next frame: the report
  // stays until that frame has run.
  void Execute(GameEntity& report) override {
    GameController::instance->DoActionWithDelay([made = Clock::FrameCount()] { return Clock::FrameCount() > made; },
                                                [report = GameEntityRef(report)] {
                                                  // The report may have been destroyed while waiting,
                                                  // and the reference is then empty.
                                                  if (report) report->isGameDestroyed(true);
                                                });
    // The other clients start no countdown, or several would write the next turn to the room.
    if (OwnsTheTurn()) StartChangeTurnTimer(kSecondsAfterNoMove);
  }
};

struct WriteRoomPropertiesWithChangeTurnTimerSystem final : CountdownSystem {
  explicit WriteRoomPropertiesWithChangeTurnTimerSystem(Contexts& contexts)
      : CountdownSystem(contexts, GameMatcher::ChangeTurnTimer) {}
  void Execute(GameEntity& countdown) override {
    // Goes first, so that the same countdown cannot hand the turn over twice.
    countdown.Destroy();
    // Dice and turn go out in one write, so the next seat is not put on turn with the old dice.
    // "1" is followed by "2", and any other value by "1".
    PropertyTable changes = DiceProperties(Roll());
    // The move that ends a match hands no turn over; the dice are cleared for a rematch all the same.
    if (!game.isWinner())
      changes.Set(RoomKeys::kTurn, DizozezaMirror::RoomProperties().Get(RoomKeys::kTurn) == "1" ? "2" : "1");
    DizozezaMirror::WriteRoomProperties(changes);
  }
};

}  // namespace

bool IsComputersTurn() {
  return Game().isTurn() && Game().turnEntity()->controller().Controller == PlayerController::Bot;
}

// The computer has no client of its own, so the one with a seated local player acts for it. A
// client that only watches has no `Self` and owns no turn.
bool OwnsTheTurn() { return IsOwnTurn() || (IsComputersTurn() && Game().isSelf()); }

void GiveTurnTo(Seat seat) {
  const GameEntityRef player = PlayerAt(seat);
  if (!player) return;
  // The first turn gets number 1. A seat without an entity returns above, so it neither counts as
  // a turn nor takes the flag from its holder.
  Game().ReplaceTurnNum(Game().hasTurnNum() ? Game().turnNum().value + 1 : 1);
  if (Game().isTurn()) Game().turnEntity()->isTurn(false);
  player->isTurn(true);
  if (player->isSelf()) BackgammonSerivce::instance->ClickProhibitor.SetActive(false);
}

void StartChangeTurnTimer(float seconds) {
  // A running countdown keeps its entity and just gets a new time. The view is attached only when
  // the flag is first set, so it is not added again on a restart.
  if (!Game().isChangeTurnTimer()) {
    Game().isChangeTurnTimer(true);
    Game().changeTurnTimerEntity()->AddDecreasingTimerListener(TurnView::instance);
  }
  Game().changeTurnTimerEntity()->ReplaceDecreasingTimer(seconds);
}

void StartChangeTurnTimerIfPlayedOut() {
  if (!OwnsTheTurn() || !BackgammonSerivce::instance->roll.IsPlayedOut()) return;
  Log::Info("areAllDicesPlayed");

  // The turbo table is asked first, so there the computer's turn ends after 0.05 seconds as well,
  // not after 0.2.
  StartChangeTurnTimer(CurrentTable().TurboMode ? kSecondsAtTurbo
                       : IsComputersTurn()      ? kSecondsAfterComputer
                                                : kSecondsToUndo);
}

BackgammonTurnFeature::BackgammonTurnFeature(Contexts& contexts) : Feature("BackgammonTurnFeature") {
  Add<CreateChangeTurnAndAddTimerWithBoardDataSystem>(contexts);
  Add<CreateChangeTurnAndAddTimerWithNoMoveAvailableSystem>(contexts);
  Add<WriteRoomPropertiesWithChangeTurnTimerSystem>(contexts);
}

}  // namespace dicehaven
