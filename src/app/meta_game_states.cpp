/*
 * Tells the core context which page the player is on. An initialize system starts the game on the
 * main menu, and after that the scene reports changes through the three calls that the service
 * exposes.
 */
#include "app/meta_game_states.h"

#include "app/game_controller.h"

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

class MetaGameStateService final : public Service<MetaGameStateService> {
  void Create() override {
    Expose("OnMenu", &MetaGameStateService::OnMenu);
    Expose("OnScoreScreen", &MetaGameStateService::OnScoreScreen);
    Expose("SetMyPage", &MetaGameStateService::SetMyPage);
  }

  void OnMenu(bool shown) { Core().isOnMainMenu(shown); }
  void OnScoreScreen(bool shown) { Core().isOnScoringSectionState(shown); }
  void SetMyPage(GamePagesToBrows page) {
    // While avoidMenuWhatIsPlayerDoing is set, a report of the main menu is dropped and the former
    // page stays; other pages still pass.
    if (page == GamePagesToBrows::MainMenu && GameController::instance->avoidMenuWhatIsPlayerDoing) return;
    Core().ReplaceWhatIsPlayerDoing(page);
  }
};
REGISTER_VIEW(MetaGameStateService);

}  // namespace

MetaGameStatesFeature::MetaGameStatesFeature(Contexts& contexts) { Add<CreateOnMainMenuInitializeSystem>(contexts); }

}  // namespace dicehaven
