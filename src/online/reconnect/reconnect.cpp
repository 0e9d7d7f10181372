#include "online/reconnect/reconnect.h"

#include "app/game_controller.h"
#include "base/log.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/flow/bet.h"
#include "match/flow/reset.h"
#include "match/flow/scoring.h"
#include "match/flow/seats.h"
#include "match/flow/table_list.h"
#include "match/flow/turns.h"
#include "match/match_room.h"
#include "match/match_systems.h"
#include "net/client/in_room_messages.h"
#include "protocol/op_codes.h"
#include "protocol/turn_clock.h"

namespace dicehaven {
namespace {

using State = ReconnectStateEnum;

constexpr char kLastRoomNameKey[] = "LastRoomName";
constexpr char kReconnectedKey[] = "ReconnectedThisTurn";
constexpr float kMoment = 0.1f;
constexpr float kSecondsToEndTurn = 2;

// Back to the room of the match that was left.
void JoinSpecificRoom(const std::string& name) {
  Log::Info("Reconnect JoinSpecificRoom: {}", name);
  DizozezaMirror::JoinRoom(name);
}

bool InReconnectState(const GameContext& game, State state) {
  return game.hasReconnectState() && game.reconnectState().State == state;
}

// Wakes each time the reconnect enters one state.
class ReconnectStateSystem : public GameReactiveSystem {
 protected:
  ReconnectStateSystem(Contexts& contexts, State state)
      : GameReactiveSystem(contexts, Added(GameMatcher::ReconnectState)), state_(state) {}

 private:
  bool Filter(const GameEntity&) const final { return InReconnectState(game, state_); }

  State state_;
};

struct JoinSpecificRoomWithConnectedToMasterForReconnectSystem final : FlagSystem {
  explicit JoinSpecificRoomWithConnectedToMasterForReconnectSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::OnQnConnectedToMaster) {}
  void Execute(GameEntity&) override {
    if (!game.isOnReconnectProcess()) return Prefs::DeleteKey(kReconnectedKey);
    Prefs::SetInt(kReconnectedKey, 1);
    JoinSpecificRoom(Prefs::GetString(kLastRoomNameKey));
  }
};

class ChangePlayerConnectionStateWithPlayerDisconnectSystem final : public GameReactiveSystem {
 public:
  explicit ChangePlayerConnectionStateWithPlayerDisconnectSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnLeftRoom), Added(GameMatcher::OnQnPlayerLeftRoom)) {}

 private:
  bool Filter(const GameEntity& event) const override {
    return !DizozezaMirror::IsOffline() && (game.isSelf() || event.isOnQnLeftRoom());
  }
  void Execute(GameEntity& event) override {
    if (event.hasOnQnPlayerLeftRoom()) return MarkGone(event.onQnPlayerLeftRoom().thePlayer->connectionId);

    const GameState state = game.gameState().State;
    // Before a match there is nothing to come back to, and matchmaking ends the search by itself.
    if (state != GameState::NormalGame && state != GameState::GameFinished) return;
    // Lost between the join that took the player back and the event that names them in the room, which would have
    // given them their seat: the join has already said which one it is.
    if (!game.isSelf()) TakeOwnSeat();
    if (!game.isSelf()) return Log::Warning("The room is lost, and no seat of this match is the player's own");
    if (game.selfEntity()->isTimesUp()) {
      if (!InReconnectState(game, State::Impossible)) game.ReplaceReconnectState(State::Impossible);
    } else if (state == GameState::GameFinished) {
      core.isEligibleForRematch(false);
      core.CreateEntity().AddEligibilityForRematchRemovedCause(EligibilityForRematchRemovedCause::OpLeft);
    } else {
      game.ReplaceReconnectState(State::Possible);
    }
    MarkGone(game.selfEntity()->connectionId().id);
  }

  void MarkGone(int connection_id) {
    for (GameEntity& player : game.GetGroup(GameMatcher::AllOf(GameMatcher::Player, GameMatcher::ConnectionId))) {
      if (player.connectionId().id == connection_id) player.ReplaceConnectionState(PlayerConnectionState::Disconnected);
    }
  }
};

struct RemoveTimerFromChangeTurnAndPlayersWithDisconnectSystem final : FlagSystem {
  explicit RemoveTimerFromChangeTurnAndPlayersWithDisconnectSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::ConnectionState) {}
  void Execute(GameEntity& seat) override {
    if (!seat.isSelf() || seat.connectionState().State != PlayerConnectionState::Disconnected) return;
    // Whether the turn is still to be passed is for the room to say, once the player is back.
    game.isChangeTurnTimer(false);
    for (GameEntity& player : game.GetGroup(GameMatcher::Player)) {
      if (player.hasDecreasingTimer()) player.RemoveDecreasingTimer();
    }
  }
};

struct SaveRoomNameForReconnectSystem final : FlagSystem {
  explicit SaveRoomNameForReconnectSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::OnQnJoinedRoom) {}
  void Execute(GameEntity&) override {
    if (DizozezaMirror::InRoom()) Prefs::SetString(kLastRoomNameKey, DizozezaMirror::CurrentRoom()->Name);
  }
};

struct ProcessOnReconnectClickedSystem final : FlagSystem {
  explicit ProcessOnReconnectClickedSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::OnReconnectClicked) {}
  void ExecuteBatch(Batch<GameEntity>) override {
    if (!Prefs::HasKey(kLastRoomNameKey)) return game.ReplaceReconnectState(State::Failed);
    game.ReplaceReconnectState(State::Trying);
    DizozezaMirror::ConnectToTheMaster("reconnect", false);
  }
};

struct ChangeReconnectStateToReconnectedWithOnJoinRoomSystem final : FlagSystem {
  explicit ChangeReconnectStateToReconnectedWithOnJoinRoomSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::OnQnJoinedRoom) {}
  void Execute(GameEntity&) override {
    if (InReconnectState(game, State::Trying)) game.ReplaceReconnectState(State::Reconnected);
  }
};

struct CreateReconnectFailedSystem final : FlagSystem {
  explicit CreateReconnectFailedSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::OnQnJoinRoomFailed) {}
  void Execute(GameEntity&) override {
    if (InReconnectState(game, State::Trying)) game.ReplaceReconnectState(State::Failed);
  }
};

struct CreateAndRemoveReconnectInProgressWithReconnectStateSystem final : FlagSystem {
  explicit CreateAndRemoveReconnectInProgressWithReconnectStateSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::ReconnectState) {}
  void Execute(GameEntity&) override { game.isOnReconnectProcess(InReconnectState(game, State::Trying)); }
};

struct CreateTimesUpWithReconnectFailedSystem final : ReconnectStateSystem {
  explicit CreateTimesUpWithReconnectFailedSystem(Contexts& contexts) : ReconnectStateSystem(contexts, State::Failed) {}
  void Execute(GameEntity&) override {
    if (game.isSelf()) game.selfEntity()->isTimesUp(true);
  }
};

class ReadRoomPropertiesWithReconnectedSystem final : public ReconnectStateSystem {
 public:
  ReadRoomPropertiesWithReconnectedSystem(Contexts& contexts, GameEntityRef& clock_asked_for)
      : ReconnectStateSystem(contexts, State::Reconnected), clock_asked_for_(clock_asked_for) {}

 private:
  void Execute(GameEntity&) override {
    reading_.Stop();
    reading_ = GameController::instance->StartRoutine(ReadBack());
  }

  Routine ReadBack() {
    // The join has made the seats anew; the own one is known once the room names the player, an event later.
    co_await Until([this] { return game.isSelf() || IsNamedInRoom(); });
    if (!game.isSelf()) TakeOwnSeat();
    if (!game.isSelf()) co_return OfferAgain();
    if (DizozezaMirror::InRoom()) RestorePosition(DizozezaMirror::RoomProperties());
    co_await Seconds(kMoment);
    if (DizozezaMirror::InRoom()) Resume(DizozezaMirror::RoomProperties());
  }

  static bool IsNamedInRoom() { return DizozezaMirror::InRoom() && DizozezaMirror::LocalPlayer().isLocal; }

  // A room that has taken the player back without a seat has no match for them: the try has failed.
  void OfferAgain() {
    Log::Warning("The room took the player back, but no seat of this match has their connection");
    game.ReplaceReconnectState(State::Possible);
    DizozezaMirror::Disconnect();
  }

  void RestorePosition(const PropertyTable& room) {
    game.isAvoidAutoRoll(true);
    ApplyBoard(room);
    ApplyDice(room);
    if (const auto seat = SeatWithId(room.GetInt(RoomKeys::kTurn).value_or(0))) GiveTurnTo(*seat);
    BackgammonSerivce::instance->ClickProhibitor.SetActive(false);
  }

  void Resume(const PropertyTable& room) {
    const BackgammonSerivce& match = *BackgammonSerivce::instance;
    if (ReadRoundState(room.Get(RoomKeys::kGameState)) == RoundState::Finished) {
      game.ReplaceGameState(GameState::GameFinished);
      auto result = ResultOnBoard(match.board);
      if (!result) result = MatchResult::Parse(room.Get(RoomKeys::kServerSideWinner));
      if (result) DeclareWinner(*result);
      return;
    }

    // Cut between the start and the opening, a master never laid out the board: whoever is master now does, and its
    // echo begins the match as it would have.
    if (!room.Has(RoomKeys::kGameState)) {
      if (IsRoomMaster()) WriteOpening();
      return;
    }
    // Against the computer this also draws a first turn that the loss prevented.
    game.ReplaceGameState(GameState::NormalGame);
    // A game started again after it was killed comes back without the stakes that the start set, and so without its
    // prize and its cube: they begin anew as at the start. The room keeps no level of the cube to read back.
    if (!game.hasBet()) BeginStakes();
    if (OwnsTheTurn() && match.roll.IsPlayedOut()) return StartChangeTurnTimer(kSecondsToEndTurn);
    // The server has kept the clocks all the while, whoever's turn it is.
    if (!game.isTurn()) return;
    clock_asked_for_ = game.turnEntity();
    SendOnlineMessage(OpCodes::TurnTime, std::string(TurnClock::kRequest));
  }

  GameEntityRef& clock_asked_for_;
  RoutineHandle reading_;
};

// The clocks run on from where the server has kept them, which it alone tells.
class ProcessTurnTimeMessageAfterReconnectSystem final : public OnlineMessageSystem {
 public:
  ProcessTurnTimeMessageAfterReconnectSystem(Contexts& contexts, GameEntityRef& clock_asked_for)
      : OnlineMessageSystem(contexts, OpCodes::TurnTime), clock_asked_for_(clock_asked_for) {}

 private:
  void OnMessage(const std::string& text) override {
    // Unasked, an answer would run the clock down at will.
    const GameEntityRef player = std::exchange(clock_asked_for_, nullptr);
    const std::optional<TurnClock> clock = TurnClock::Parse(text);
    if (!player || !player->isTurn() || !clock) return Log::Warning("Ignoring the turn time \"{:.40}\"", text);
    for (const Seat seat : kSeats) {
      if (const GameEntityRef seated = PlayerAt(seat)) {
        seated->ReplaceRemainingTime(static_cast<float>(clock->reserves[SeatId(seat) - 1]));
      }
    }
    player->ReplaceTimerState(clock->in_reserve ? TimerStateEnum::ExtraTime : TimerStateEnum::NormalTurnTime);
    player->ReplaceDecreasingTimer(static_cast<float>(clock->seconds));
  }

  GameEntityRef& clock_asked_for_;
};

// A game that was closed or killed in an online match, and started again while the room still keeps its seat, is
// offered the match at once, as a game cut off in it is. Only the server knows whether the seat is still kept: at the
// first connection of the run the room of the match is asked for by name, and left again whatever it answers. A room
// that takes the player back in a round that goes on has kept the seat, and the offer comes; with the menu gone and
// the board in sight, as after a cut. A refusal, or a round that is over, says that the match has ended: nothing is
// offered, now or at the next Play.
class OfferTheUnfinishedMatchAtStartSystem final : public GameReactiveSystem {
 public:
  explicit OfferTheUnfinishedMatchAtStartSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnConnectedToMaster), Added(GameMatcher::OnQnJoinedRoom),
                           Added(GameMatcher::OnQnJoinRoomFailed), Added(GameMatcher::OnQnLeftRoom)) {}

 private:
  enum class Step { Unasked, Asking, Leaving, Done };

  void Execute(GameEntity& event) override {
    if (step_ == Step::Done) return;
    if (event.isOnQnConnectedToMaster() && step_ == Step::Unasked) return Ask();
    // A player who has gone on to play meanwhile has answered the question alone.
    if (!IsIn(GameState::OnMenu)) {
      step_ = Step::Done;
      return;
    }
    if (event.isOnQnJoinRoomFailed() && step_ == Step::Asking)
      return Forget("the room no longer has the player's seat");
    if (event.isOnQnJoinedRoom() && step_ == Step::Asking) return HearTheRoom();
    if (event.isOnQnLeftRoom() && step_ == Step::Leaving) {
      step_ = Step::Done;
      // After the other systems of this frame have heard the leave as one at the menu.
      GameController::instance->DoActionWithDelay(kMoment, [this] { Offer(); });
    }
  }

  void Ask() {
    step_ = Step::Done;
    if (!IsIn(GameState::OnMenu) || !Prefs::HasKey(kGameInProgressKey) || !Prefs::HasKey(kLastRoomNameKey)) return;
    table_ = BoardDataConfigService::instance->Find(Prefs::GetInt(kGameInProgressKey));
    if (!table_ || !table_->IsOnline()) return;
    step_ = Step::Asking;
    DizozezaMirror::SetOfflineMode(false);
    JoinSpecificRoom(Prefs::GetString(kLastRoomNameKey));
  }

  void HearTheRoom() {
    const PropertyTable& room = DizozezaMirror::RoomProperties();
    const bool goes_on =
        room.Has(RoomKeys::kStart) && ReadRoundState(room.Get(RoomKeys::kGameState)) != RoundState::Finished;
    if (!goes_on) {
      if (DizozezaMirror::InRoom()) DizozezaMirror::LeaveRoom();
      return Forget("its round is over");
    }
    step_ = Step::Leaving;
    // Whatever leaves first: a room joined at the menu is left there anyway.
    if (DizozezaMirror::InRoom()) DizozezaMirror::LeaveRoom();
  }

  void Forget(std::string_view why) {
    step_ = Step::Done;
    Log::Info("No match to come back to: {}", why);
    Prefs::DeleteKey(kGameInProgressKey);
  }

  void Offer() {
    if (!IsIn(GameState::OnMenu) || !table_) return;
    core.ReplaceCurrentBoard(*table_);
    game.ReplaceGameState(GameState::NormalGame);
    BackgammonSerivce::instance->MainBoard.SetSprite(table_->MyBoardSprite);
    Navigation::Send("Start_Game");
    game.ReplaceReconnectState(State::Possible);
  }

  bool IsIn(GameState state) const { return game.hasGameState() && game.gameState().State == state; }

  Step step_ = Step::Unasked;
  const BoardData* table_ = nullptr;
};

// So that the loser finds nobody to come back to. The rival's forfeit has been told by then, and the leaving itself
// raises no notice.
struct LeaveTheRoomWithOpponentTimesUpSystem final : GameStateSystem {
  explicit LeaveTheRoomWithOpponentTimesUpSystem(Contexts& contexts)
      : GameStateSystem(contexts, GameState::GameFinished) {}
  void Execute(GameEntity&) override {
    const std::optional<Seat> own = OwnSeat();
    if (!own || DizozezaMirror::IsOffline() || !DizozezaMirror::InRoom()) return;
    const GameEntityRef rival = PlayerAt(Rival(*own));
    if (!rival || !rival->isTimesUp() || game.selfEntity()->isTimesUp()) return;
    DizozezaMirror::Disconnect();
  }
};

// Whatever closed the connection in the match, a loss that the player gave up on or the winner's leaving, chat and
// presence come back by themselves in the menu.
struct ReopenConnectionWithMenuSystem final : GameStateSystem {
  explicit ReopenConnectionWithMenuSystem(Contexts& contexts) : GameStateSystem(contexts, GameState::OnMenu) {}
  void Execute(GameEntity&) override { DizozezaMirror::ReopenByItself(); }
};

// And so does a connection lost in a room that the menu has left already, before the room's word of the leave came:
// there is no match to come back to, and no offer to wait for.
struct ReopenConnectionLostAtTheMenuSystem final : GameReactiveSystem {
  explicit ReopenConnectionLostAtTheMenuSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnDisconnected)) {}
  bool Filter(const GameEntity&) const override {
    return game.hasGameState() && game.gameState().State == GameState::OnMenu;
  }
  void ExecuteBatch(Batch<GameEntity>) override { DizozezaMirror::ReopenIfLost(); }
};

}  // namespace

DisconnectAndReconnecFeature::DisconnectAndReconnecFeature(Contexts& contexts)
    : Feature("DisconnectAndReconnecFeature") {
  Add<JoinSpecificRoomWithConnectedToMasterForReconnectSystem>(contexts);
  Add<ChangePlayerConnectionStateWithPlayerDisconnectSystem>(contexts);
  Add<RemoveTimerFromChangeTurnAndPlayersWithDisconnectSystem>(contexts);
  Add<SaveRoomNameForReconnectSystem>(contexts);
  Add<ProcessOnReconnectClickedSystem>(contexts);
  Add<ChangeReconnectStateToReconnectedWithOnJoinRoomSystem>(contexts);
  Add<CreateReconnectFailedSystem>(contexts);
  Add<CreateAndRemoveReconnectInProgressWithReconnectStateSystem>(contexts);
  Add<CreateTimesUpWithReconnectFailedSystem>(contexts);
  Add<ReadRoomPropertiesWithReconnectedSystem>(contexts, clock_asked_for_);
  Add<ProcessTurnTimeMessageAfterReconnectSystem>(contexts, clock_asked_for_);
  Add<LeaveTheRoomWithOpponentTimesUpSystem>(contexts);
  Add<ReopenConnectionWithMenuSystem>(contexts);
  Add<ReopenConnectionLostAtTheMenuSystem>(contexts);
  Add<OfferTheUnfinishedMatchAtStartSystem>(contexts);
}

}  // namespace dicehaven
