/*
 * Keeps the core context told where the player is, and lets the shop's sounds follow. The start-up
 * system sets the main menu as the first page, a reactive system turns a started game into the
 * page of its table, and the scene's panels report the rest through the service's handlers. They
 * replace the same WhatIsPlayerDoing, so the last writer wins; the view at the end only listens.
 */
#include "shell/flow/meta_game_states.h"

#include "app/game_controller.h"
#include "kit/audio/audio_service.h"
#include "match/flow/board_data.h"

namespace dicehaven {
namespace {

class CreateOnMainMenuInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    core.isOnMainMenu(true);
    core.ReplaceWhatIsPlayerDoing(GamePagesToBrows::MainMenu);
  }
};

class CreateWhatIsPlayerDoingWithGameStartSystem final : public GameReactiveSystem {
 public:
  explicit CreateWhatIsPlayerDoingWithGameStartSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  bool Filter(const GameEntity& start) const override { return start.isStartGame() && core.hasCurrentBoard(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    // With no page for the table, the page reported last stays in place.
    if (const auto page = PageAt(core.currentBoard().value)) core.ReplaceWhatIsPlayerDoing(*page);
  }

  static std::optional<GamePagesToBrows> PageAt(const TableValues& table) {
    // Tested before the ids, so an offline table whose Id is 2 still gives InOfflineGame.
    if (!table.IsOnline()) return GamePagesToBrows::InOfflineGame;
    if (table.Id == 1) return GamePagesToBrows::InOnlineQM;
    if (table.Id == 2) return GamePagesToBrows::InOnlineRM;
    if (table.Id == 3) return GamePagesToBrows::InOnlineFM;
    return std::nullopt;
  }
};

class MetaGameStateService final : public Service<MetaGameStateService> {
  void Create() override {
    Expose("OnMenu", &MetaGameStateService::OnMenu);
    Expose("OnScoreScreen", &MetaGameStateService::OnScoreScreen);
    Expose("SetMyPage", &MetaGameStateService::SetMyPage);
  }

  void OnMenu(bool shown) { Core().isOnMainMenu(shown); }
  void OnScoreScreen(bool shown) { Core().isOnScoringSectionState(shown); }
  void SetMyPage(GamePagesToBrows page) {
    // While the controller's flag is up, a panel's report of the main menu is dropped; other pages
    // still pass.
    if (page == GamePagesToBrows::MainMenu && GameController::instance->avoidMenuWhatIsPlayerDoing) return;
    Core().ReplaceWhatIsPlayerDoing(page);
  }
};
REGISTER_VIEW(MetaGameStateService);

// The shop has a doorbell and music of its own.
class WhatIsPlayerDoingView final : public View, public IAnyWhatIsPlayerDoingListener {
  void Start() override { Core().Listen(*this); }
  void OnAnyWhatIsPlayerDoing(CoreEntity&, GamePagesToBrows page) override {
    using enum GamePagesToBrows;
    // The old page is taken in the same step, since leaving the shop shows only in the pair: Shop
    // to MainMenu changes the music, Shop to InOfflineGame does not.
    const GamePagesToBrows previous = std::exchange(page_, page);
    if (page == Shop) AudioService::instance->PlaySound(Clips::Shop_In);
    if (page == Shop || (page == MainMenu && previous == Shop)) AudioService::instance->PlayTheRightMesic();
  }

  GamePagesToBrows page_ = GamePagesToBrows::MainMenu;
};
REGISTER_VIEW(WhatIsPlayerDoingView);

}  // namespace

MetaGameStatesFeature::MetaGameStatesFeature(Contexts& contexts) {
  Add<CreateOnMainMenuInitializeSystem>(contexts);
  Add<CreateWhatIsPlayerDoingWithGameStartSystem>(contexts);
}

}  // namespace dicehaven
