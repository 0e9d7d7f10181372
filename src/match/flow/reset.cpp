#include "match/flow/reset.h"

#include "app/game_controller.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "match/flow/flow_features.h"
#include "match/flow/table_list.h"
#include "match/match_room.h"
#include "match/match_systems.h"

namespace dicehaven {
namespace {

constexpr float kMoment = 0.1f;

struct CreateResetGameWithDelaySystem final : CountdownSystem {
  explicit CreateResetGameWithDelaySystem(Contexts& contexts)
      : CountdownSystem(contexts, GameMatcher::ResetGameAfterDelay) {}
  void ExecuteBatch(Batch<GameEntity> countdowns) override {
    for (GameEntity& countdown : countdowns) countdown.Destroy();
    // An offline rematch leaves the finished match's room by itself. A reset still due from that match, as one who
    // left it is owed, would leave the new room instead and strand the player behind the rematch's cover.
    if (DizozezaMirror::IsOffline() && core.isRematchLoading()) return;
    game.CreateEntity().isResetGame(true);
  }
};

struct DoTheRequiredActionsWithGameResetSystem final : FlagSystem {
  explicit DoTheRequiredActionsWithGameResetSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::ResetGame) {}
  void ExecuteBatch(Batch<GameEntity>) override {
    if (DizozezaMirror::InRoom()) DizozezaMirror::LeaveRoom();
    // This reset is the one any other still due was for. Once the player seeks the next match, that one would leave
    // its room and strand the search.
    for (GameEntity& countdown : game.GetGroup(GameMatcher::ResetGameAfterDelay)) countdown.Destroy();
    game.isChangeTurnTimer(false);
    // The race of the last game is not the next one's, whose opening board can come before its start.
    game.isRace(false);
    // In two steps, so that the cards hear their seats go: first the seats give up the turn, the result and the clock
    // while the cards still listen, as a destroyed seat tells nobody what it loses.
    for (GameEntity& player : game.GetGroup(GameMatcher::Player)) {
      player.isTurn(false);
      player.isWinner(false);
      if (player.hasDecreasingTimer()) player.RemoveDecreasingTimer();
      player.isPlayer(false);
      GameController::instance->DoActionWithDelay(kMoment, [seat = GameEntityRef(player)] { seat->Destroy(); });
    }
  }
};

struct ResetGameWithOnMainMenuSystem final : CoreReactiveSystem {
  explicit ResetGameWithOnMainMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override { ResetGameAfter(kMoment); }
};

struct SetPrefsForGameInProgressSystem final : FlagSystem {
  explicit SetPrefsForGameInProgressSystem(Contexts& contexts) : FlagSystem(contexts, GameMatcher::StartGame) {}
  void Execute(GameEntity&) override { Prefs::SetInt(kGameInProgressKey, CurrentTable().Id); }
};

struct RemovePrefsForGameInProgressSystem final : GameStateSystem {
  explicit RemovePrefsForGameInProgressSystem(Contexts& contexts)
      : GameStateSystem(contexts, GameState::GameFinished) {}
  void Execute(GameEntity&) override { Prefs::DeleteKey(kGameInProgressKey); }
};

struct RemovePrefsForGameInProgressWithOpponentDisconnectedSystem final : GameReactiveSystem {
  explicit RemovePrefsForGameInProgressWithOpponentDisconnectedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::ConnectionState)) {}
  bool Filter(const GameEntity& player) const override {
    return player.isPlayer() && player.connectionState().State == PlayerConnectionState::Disconnected &&
           !player.isSelf() && !player.hasBot();
  }
  void Execute(GameEntity&) override { Prefs::DeleteKey(kGameInProgressKey); }
};

// The view hears the report at the end of this frame.
struct ProcessYouLeftGameInProgressSystem final : FlagSystem {
  explicit ProcessYouLeftGameInProgressSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::YouLeftGameInProgress) {}
  void Execute(GameEntity& report) override { report.isGameDestroyed(true); }
};

class GameInProgressView final : public View, public IAnyYouLeftGameInProgressListener {
  void Create() override {
    Expose("OnOkClicked", [] {
      Prefs::DeleteKey(kGameInProgressKey);
      CurrentTableCard().ChoseMe();
    });
    Game().Listen(*this);
  }
  void OnAnyYouLeftGameInProgress(GameEntity&) override {
    // Nobody waits on a match against the computer. The stored table may since have left the list.
    const BoardData* left = BoardDataConfigService::instance->Find(Prefs::GetInt(kGameInProgressKey));
    node().Set("againstComputer", left && !left->IsOnline());
    node().As<Panel>().Show();
  }
};
REGISTER_VIEW(GameInProgressView);

class AfterGameResetHandler final : public View {
  void Create() override { Expose("OnMainMenuClickedFromScoreScreen", DizozezaMirror::Disconnect); }
};
REGISTER_VIEW(AfterGameResetHandler);

}  // namespace

void ResetGameAfter(float seconds) {
  GameEntity& countdown = Game().CreateEntity();
  countdown.isResetGameAfterDelay(true);
  countdown.AddDecreasingTimer(seconds);
}

BackgammonResetFeature::BackgammonResetFeature(Contexts& contexts) : Feature("ResetFeature") {
  Add<CreateResetGameWithDelaySystem>(contexts);
  Add<DoTheRequiredActionsWithGameResetSystem>(contexts);
  Add<ResetGameWithOnMainMenuSystem>(contexts);
}

GameInProgressMiniFeature::GameInProgressMiniFeature(Contexts& contexts) : Feature("GameInProgressMiniFeature") {
  Add<SetPrefsForGameInProgressSystem>(contexts);
  Add<RemovePrefsForGameInProgressSystem>(contexts);
  Add<RemovePrefsForGameInProgressWithOpponentDisconnectedSystem>(contexts);
  Add<ProcessYouLeftGameInProgressSystem>(contexts);
}

}  // namespace dicehaven
