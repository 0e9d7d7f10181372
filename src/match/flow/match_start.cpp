#include <optional>

#include "app/game_controller.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/flow/flow_features.h"
#include "match/flow/seats.h"
#include "match/flow/turns.h"
#include "match/match_room.h"
#include "match/match_systems.h"
#include "protocol/op_codes.h"

namespace dicehaven {
namespace {

constexpr int kSecondsToFirstStart = 3;
constexpr float kLongestStartDelay = 30;

struct CreateGameStateInitializeSystem final : InitializeSystem {
  using ContextSystem::ContextSystem;
  void Initialize() override { game.ReplaceGameState(GameState::OnMenu); }
};

class WriteRoomPropertiesForStartGameAsMasterClientSystem final : public GameReactiveSystem {
 public:
  explicit WriteRoomPropertiesForStartGameAsMasterClientSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Controller)) {}

 private:
  static bool IsReadyToStart() {
    return DizozezaMirror::InRoom() && IsRoomMaster() && !DizozezaMirror::RoomProperties().Has(RoomKeys::kStart) &&
           PlayerAt(Seat::One) && !AnySeatIsAway();
  }

  void ExecuteBatch(Batch<GameEntity>) override {
    if (!IsReadyToStart()) return;
    GameController::instance->DoActionWithDelay(0.05f, [this] {
      // Once for these seats, however many changes come before the echo: each start charges a fee.
      if (!IsReadyToStart() || std::exchange(started_for_, PlayerAt(Seat::One)) == PlayerAt(Seat::One)) return;
      // The start's countdown clears it.
      core.isGlobalLoading(true);
      WriteRoundStart(kSecondsToFirstStart, {{RoomKeys::kJoinable, "0"}});
    });
  }

  GameEntityRef started_for_;
};

class CreateStartGameWithRoomPropertiesSystem final : public RoomPropertySystem {
 public:
  explicit CreateStartGameWithRoomPropertiesSystem(Contexts& contexts)
      : RoomPropertySystem(contexts, RoomKeys::kStart) {}

  // The server draws the first turn a moment after the master's start, and a busy game may count down to its own start
  // for longer than that. The start would take back the roll and the clock of a turn given before it, so until the
  // start is made here such a turn waits for it. True when it does.
  bool HoldsTurn(Seat seat) {
    if (!start_.IsRunning() || started_) return false;
    held_turn_ = seat;
    return true;
  }

 private:
  void OnValue(const std::string& value) override {
    const auto delay = ParseFloat(value);
    if (!delay || *delay < 0 || *delay > kLongestStartDelay) return LogMalformed(value);
    start_.Stop();
    started_ = false;
    held_turn_.reset();
    start_ = GameController::instance->StartRoutine(StartAfter(*delay));
  }

  Routine StartAfter(float delay) {
    co_await Seconds(delay);
    core.isGlobalLoading(false);
    // Cut off meanwhile, the player still has the seat that the room keeps, and the match starts here as it did there:
    // its fee is paid once, whether the player comes back to it or gives it up.
    if (DizozezaMirror::InRoom() || game.gameState().State == GameState::NormalGame) {
      BackgammonSerivce::instance->MainBoard.SetSprite(CurrentTableCard().MyBoardSprite);
      game.CreateEntity().isStartGame(true);
      game.ReplaceTurnNum(0);
      // Once the start's systems have cleared the board of the round before.
      co_await NextFrame();
      if (held_turn_) GiveTurnTo(*held_turn_);
    }
    started_ = true;
    co_await Seconds(DizozezaMirror::IsOffline() ? 0.5f : 1);
    core.isRematchLoading(false);
  }

  RoutineHandle start_;
  bool started_ = false;
  std::optional<Seat> held_turn_;
};

struct CreateGameStateWithRoomPropertiesSystem final : RoomPropertySystem {
  explicit CreateGameStateWithRoomPropertiesSystem(Contexts& contexts)
      : RoomPropertySystem(contexts, RoomKeys::kGameState) {}
  void OnValue(const std::string& value) override {
    const std::optional<RoundState> round = ReadRoundState(value);
    if (!round) return LogMalformed(value);
    // An echo may still be on its way when the player has gone back to the menu.
    if (game.gameState().State != GameState::OnMenu) game.ReplaceGameState(GameStateOf(*round));
  }
};

struct ChangeGameStateWithOnMainMenuSystem final : CoreReactiveSystem {
  explicit ChangeGameStateWithOnMainMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override { game.ReplaceGameState(GameState::OnMenu); }
};

// Between two people the server draws the first turn.
struct WriteRoomPropertiesForFirstTurnSystem final : GameStateSystem {
  explicit WriteRoomPropertiesForFirstTurnSystem(Contexts& contexts)
      : GameStateSystem(contexts, GameState::NormalGame) {}
  void Execute(GameEntity&) override {
    // A state that is read back after a reconnect finds turns played already.
    const bool just_started = game.hasTurnNum() && game.turnNum().value == 0;
    if (!just_started || !IsRoomMaster() || !AnySeatHasBot()) return;
    const int forced = BackgammonSerivce::instance->FirstTurn;
    Log::Error("adding turn to hash 4");
    DizozezaMirror ::WriteRoomProperties(
        {{RoomKeys::kTurn, std::to_string(forced != 0 ? forced : Random().Range(1, 3))}});
  }
};

class SetTurnWithRoomProperties final : public RoomPropertySystem {
 public:
  SetTurnWithRoomProperties(Contexts& contexts, CreateStartGameWithRoomPropertiesSystem& start)
      : RoomPropertySystem(contexts, RoomKeys::kTurn), start_(start) {}

 private:
  void OnValue(const std::string& value) override {
    const auto seat = SeatWithId(ParseInt(value).value_or(0));
    if (!seat) return LogMalformed(value);
    if (!start_.HoldsTurn(*seat)) GiveTurnTo(*seat);
  }

  CreateStartGameWithRoomPropertiesSystem& start_;
};

// Keeps the menu out of sight while a match is sought or played.
class GameStateSharedView final : public View, public IAnyGameStateListener {
  void Start() override { Game().Listen(*this); }
  void OnAnyGameState(GameEntity&, GameState state) override { menu_.SetActive(state == GameState::OnMenu); }

  Node menu_ = Field("menuObject");
};
REGISTER_VIEW(GameStateSharedView);

}  // namespace

void WriteRoundStart(int seconds, PropertyTable also) {
  const int round = DizozezaMirror::RoomProperties().GetInt(RoomKeys::kLastPlayedRound).value_or(0);
  also.Set(RoomKeys::kStart, std::to_string(seconds));
  also.Set(RoomKeys::kLastPlayedRound, std::to_string(int64_t{round} + 1));
  DizozezaMirror::WriteRoomProperties(also);
}

BackgammonMetaGameFeature::BackgammonMetaGameFeature(Contexts& contexts) : Feature("MetaGameFeature") {
  Add<CreateGameStateInitializeSystem>(contexts);
  Add<WriteRoomPropertiesForStartGameAsMasterClientSystem>(contexts);
  auto& start = Add<CreateStartGameWithRoomPropertiesSystem>(contexts);
  Add<CreateGameStateWithRoomPropertiesSystem>(contexts);
  Add<ChangeGameStateWithOnMainMenuSystem>(contexts);
  Add<WriteRoomPropertiesForFirstTurnSystem>(contexts);
  Add<SetTurnWithRoomProperties>(contexts, start);
}

}  // namespace dicehaven
