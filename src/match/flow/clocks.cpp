/*
 * Runs the players' clocks and ends the match for one who runs out of time. A turn starts a normal
 * clock; when that ends, the player's reserve starts, and when that ends too, TimesUp is set.
 * TimesUp is the common way to forfeit, also used for a manual disconnect and the computer's drop,
 * and ProcessOnPlayerTimesUpSystem turns it into a winner. The systems share the timer state, the
 * running clock and the remaining time on each player, and their order in the feature matters.
 */
#include "match/flow/clocks.h"

#include "base/log.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/flow/flow_features.h"
#include "match/flow/scoring.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "protocol/op_codes.h"

namespace dicehaven {
namespace {

// The reserve is for the whole match, not for a turn: after 12 seconds of it are used, 18 are left
// for later turns.
constexpr float kReserveSeconds = 30;
constexpr float kTurboTurnSeconds = 10;

struct AddTimerStateToPlayersSystem final : FlagSystem {
  explicit AddTimerStateToPlayersSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Player) {}
  // The systems below read timerState without asking whether it exists, so each player gets one
  // from the start.
  void Execute(GameEntity& player) override { player.ReplaceTimerState(TimerStateEnum::GameNotStarted); }
};

struct AddRemainingTimeToPlayersSystem final : FlagSystem {
  explicit AddRemainingTimeToPlayersSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Player) {}
  void Execute(GameEntity& player) override { player.ReplaceRemainingTime(kReserveSeconds); }
};

// The seats of a rematch are those of the match before, with whatever it left of their clocks.
struct RefillReserveWithStartGameSystem final : FlagSystem {
  explicit RefillReserveWithStartGameSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::StartGame) {}
  void Execute(GameEntity&) override {
    for (GameEntity& player : game.GetGroup(GameMatcher::Player)) {
      player.ReplaceRemainingTime(kReserveSeconds);
      if (player.hasDecreasingTimer()) player.RemoveDecreasingTimer();
    }
  }
};

struct AddTimerToTurnPlayerSystem final : FlagSystem {
  explicit AddTimerToTurnPlayerSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::Turn) {}
  void Execute(GameEntity& on_turn) override {
    // All clocks go before one is given, so a single player's clock runs, and a pause left by the
    // last turn ends here.
    for (GameEntity& player : game.GetGroup(GameMatcher::Player)) {
      player.isPauseTimerGame(false);
      if (player.hasDecreasingTimer()) player.RemoveDecreasingTimer();
    }
    on_turn.ReplaceDecreasingTimer(TurnSeconds());
  }
};

struct ChangePlayerTimersToNormalTurnTimeWithTurnSystem final : FlagSystem {
  explicit ChangePlayerTimersToNormalTurnTimeWithTurnSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::Turn) {}
  // Without this, a player who ended the last turn on the reserve would still be in ExtraTime and
  // would lose as soon as the normal time ran out, with the reserve untouched.
  void Execute(GameEntity& on_turn) override { on_turn.ReplaceTimerState(TimerStateEnum::NormalTurnTime); }
};

class ProcessOnTimerFinishedSystem final : public CountdownSystem {
 public:
  explicit ProcessOnTimerFinishedSystem(Contexts& contexts) : CountdownSystem(contexts, GameMatcher::Player) {}

 private:
  void Execute(GameEntity& player) override {
    // The clock goes first, because the reserve is put in below with Add and not Replace.
    player.RemoveDecreasingTimer();
    // A clock that ends outside normal play costs nobody the match.
    if (game.gameState().State != GameState::NormalGame) return Log::Error("Turn timer removal 5");
    // The computer waits for as long as it takes.
    if (DizozezaMirror::IsOffline()) return Log::Info("Turn timer removal 2");
    // Two ends are needed to lose. With a turn of 20 seconds and 18 left in reserve, the first
    // comes after 20 seconds and the second after 38.
    switch (player.timerState().state) {
      case TimerStateEnum::NormalTurnTime:
        player.ReplaceTimerState(TimerStateEnum::ExtraTime);
        player.AddDecreasingTimer(player.remainingTime().vale);
        break;
      case TimerStateEnum::ExtraTime:
        player.isTimesUp(true);
        Log::Info("Turn timer removal 3");
        break;
      case TimerStateEnum::WaitingForKick:
        Log::Info("Turn timer removal 4");
        Kick(player);
        break;
      case TimerStateEnum::GameNotStarted: break;
    }
  }

  static void Kick(const GameEntity& player) {
    QnmRoom* room = DizozezaMirror::CurrentRoom();
    // Outside a room, or for a player without a connection, there is nobody to remove.
    if (!room || !player.hasConnectionId()) return;
    const auto member = std::ranges::find(room->playersInRoom, player.connectionId().id, &QnmPlayer::connectionId);
    // The iterator points into the room's own list. The copied pointer keeps the player alive even
    // if the call erases that entry.
    if (member != room->playersInRoom.end()) room->RemovePlayer(*std::shared_ptr(*member));
  }
};

struct SyncRemainingTimeWithDecreasingTimerSystem final : GameReactiveSystem {
  explicit SyncRemainingTimeWithDecreasingTimerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::DecreasingTimer)) {}
  bool Filter(const GameEntity& player) const override {
    // A rival's offer carries the same kind of clock, so isPlayer is asked before the timer state
    // is read.
    return player.isPlayer() && player.hasDecreasingTimer() && player.timerState().state == TimerStateEnum::ExtraTime;
  }
  // The reserve follows its clock down. If the player moves with 18 seconds showing, 18 is what
  // the next ExtraTime starts with.
  void Execute(GameEntity& player) override { player.ReplaceRemainingTime(player.decreasingTimer().Value); }
};

struct ProcessOnPlayerTimesUpSystem final : FlagSystem {
  explicit ProcessOnPlayerTimesUpSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::TimesUp) {}
  void Execute(GameEntity& loser) override {
    // This comes before the check for a winner, so an own loss rules out reconnecting even when
    // the match is already decided.
    if (loser.isSelf()) {
      Log::Info("dc flow: 6");
      game.ReplaceReconnectState(ReconnectStateEnum::Impossible);
    }
    // A second winner would be paid a second time.
    if (game.isWinner() || !loser.isPlayer()) return;
    Log::Write(LogLevel::Info, SeatOf(loser) == Seat::One ? "dc flow: 7" : "dc flow: 8");
    if (DizozezaMirror::InRoom()) {
      Log::Info("dc fellow: 5");
      DizozezaMirror::WriteRoomProperties({{RoomKeys::kGameState, std::string(RoundStateText(RoundState::Finished))}});
    }
    // Not left to the echo, which a client that leaves the room now would never hear.
    game.ReplaceGameState(GameState::GameFinished);
    DeclareWinner(ResultOfForfeit(BackgammonSerivce::instance->board, SeatOf(loser)));
  }
};

struct PausePassTimerWithRoomPropertiesSystem final : FlagSystem {
  explicit PausePassTimerWithRoomPropertiesSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::OnQnRoomPropertiesUpdate) {}
  void Execute(GameEntity& update) override {
    for (GameEntity& player : game.GetGroup(GameMatcher::Player)) {
      // The key is built from the player's id, so a pass pauses just that player's clock, until
      // the next turn or the return to normal play.
      if (update.onQnRoomPropertiesUpdate().propertiesThatChanged.Has(RoomKeys::Pass(player.id().id)))
        player.isPauseTimerGame(true);
    }
  }
};

struct RemovePausePassTimerGameStateSystem final : GameStateSystem {
  explicit RemovePausePassTimerGameStateSystem(Contexts& contexts) : GameStateSystem(contexts, GameState::NormalGame) {}
  void Execute(GameEntity&) override {
    for (GameEntity& player : game.GetGroup(GameMatcher::Player)) player.isPauseTimerGame(false);
  }
};

}  // namespace

// This is for turns only; the time to answer a double is taken from TurnTimer directly.
float TurnSeconds() { return CurrentTable().TurboMode ? kTurboTurnSeconds : BackgammonSerivce::instance->TurnTimer; }

ProcessManualDisconnectSystem::ProcessManualDisconnectSystem(Contexts& contexts)
    : RoomPropertySystem(contexts, RoomKeys::kManualDc) {}

// The value names the leaver by unique id. Setting TimesUp sends the departure down the same path
// as a spent clock, with the same result for the rival.
void ProcessManualDisconnectSystem::OnValue(const std::string& leaver) {
  core.isGlobalLoading(false);
  for (GameEntity& player : game.GetGroup(GameMatcher::Player)) {
    const bool is_named = player.hasCustomProperties() && UniqueIdOf(player) == leaver;
    // Offline the name is not compared: the one who leaves is the local player.
    if (DizozezaMirror::IsOffline() ? player.isSelf() : is_named) player.isTimesUp(true);
  }
}

BackgammonPlayerTimerFeature::BackgammonPlayerTimerFeature(Contexts& contexts) : Feature("PlayerTimerFeature") {
  Add<AddTimerStateToPlayersSystem>(contexts);
  Add<AddRemainingTimeToPlayersSystem>(contexts);
  Add<RefillReserveWithStartGameSystem>(contexts);
  Add<AddTimerToTurnPlayerSystem>(contexts);
  // This must stay ahead of SyncRemainingTimeWithDecreasingTimerSystem. Otherwise a new turn's
  // clock would meet the old ExtraTime state, and the full turn time would be written over the
  // reserve.
  Add<ChangePlayerTimersToNormalTurnTimeWithTurnSystem>(contexts);
  Add<ProcessOnTimerFinishedSystem>(contexts);
  Add<SyncRemainingTimeWithDecreasingTimerSystem>(contexts);
  Add<ProcessOnPlayerTimesUpSystem>(contexts);
  Add<PausePassTimerWithRoomPropertiesSystem>(contexts);
  Add<RemovePausePassTimerGameStateSystem>(contexts);
}

}  // namespace dicehaven
